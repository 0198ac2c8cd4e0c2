#!/usr/bin/python3
"""Orca 43 itself with the program, as a blind person meets it: what Orca says at start, on F10 and the
arrows, for a list dropped with a click and the pointer and Down in it, for the entry's selection, for a
hint, for the warning, for the error box, after Calculate and in flat review. Orca runs headless: it
cannot reach a speech synthesizer here, but it writes each "SPEECH OUTPUT:" line to its debug file, a
pseudo-terminal so that the lines come as they are written. Its settings are its defaults but for
one, which a user who wants tooltips read sets («Speak tooltips»): it says no tooltip otherwise, a GTK
window's as little as this program's. Everything Orca said is printed, phase by phase."""

import json
import os
import pty
import re
import select
import subprocess
import tempfile
import threading
import time
import tty
import unittest

from quarvel_on_bus import Quarvel, end, extents, layout, one, require_module, run, worked_example

MARK = 'SPEECH OUTPUT:'


class Orca:
    """orca --replace with its debug output read line by line: what it spoke, in order."""

    def __init__(self):
        self.spoken = []
        # The terminal's own end stays open here: reading the other end fails while nothing holds it.
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)
        self.settings = tempfile.TemporaryDirectory()
        with open(os.path.join(self.settings.name, 'user-settings.conf'), 'w') as settings:
            profile = ['Default', 'default']
            json.dump({'general': {'presentToolTips': True, 'activeProfile': profile, 'startingProfile': profile},
                       'profiles': {'default': {'profile': profile, 'presentToolTips': True}},
                       'pronunciations': {}, 'keybindings': {}}, settings)
        self.process = subprocess.Popen(['orca', '--replace', '--user-prefs', self.settings.name,
                                         '--debug-file=' + os.ttyname(self.slave)],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b''
        while self.process.poll() is None:
            ready, _, _ = select.select([self.master], [], [], 0.2)
            if not ready:
                continue
            try:
                pending += os.read(self.master, 65536)
            except OSError:
                return
            *lines, pending = pending.split(b'\n')
            for line in lines:
                text = line.decode('utf-8', 'replace')
                if MARK in text:
                    # SPEECH OUTPUT: 'what is said'{'established': False}, or [{...}] in flat review
                    said = re.match(r"\s*'(.*)'\s*(\[?\{.*\}\]?)?\s*$", text.split(MARK, 1)[1])
                    self.spoken.append(said.group(1) if said else text.split(MARK, 1)[1].strip())

    def said_since(self, start):
        return self.spoken[start:]

    def wait_to_say(self, start, words, seconds):
        """The lines said since START once every one of WORDS has been said; the test fails if not."""
        def heard():
            said = ' '.join(self.said_since(start))
            return all(w in said for w in words)
        end = time.monotonic() + seconds
        while not heard() and time.monotonic() < end:
            time.sleep(0.1)
        said = self.said_since(start)
        assert heard(), 'Orca did not say %s within %d s; it said: %s' % (words, seconds, said)
        return said

    def stop(self):
        end(self.process)
        os.close(self.master)
        os.close(self.slave)
        self.settings.cleanup()


def key(*keys):
    # No --window: xdotool would send the release by XSendEvent to a window that lost the focus in
    # between (to the error box the press opened), and the server would repeat the key held down.
    run('xdotool', 'key', '--delay', '150', *keys)


def type_into_entry(text):
    key('ctrl+a')
    run('xdotool', 'type', '--delay', '50', text)


def point_at(obj, click=False):
    """Moves the pointer onto OBJ of the bus (and clicks there)."""
    x, y, w, h = extents(obj)
    run('xdotool', 'mousemove', '--sync', str(x + min(w // 2, 30)), str(y + h // 2), *(['click', '1'] if click else []))


class WithOrca(unittest.TestCase):
    def test_orca_speaks_the_window(self):
        objects = layout()
        orca = Orca()
        self.addCleanup(orca.stop)
        orca.wait_to_say(0, ['Screen reader on'], 60)
        program = Quarvel()
        self.addCleanup(program.__exit__, None, None, None)
        phases = []

        def phase(name, words, action, seconds=15):
            start = len(orca.spoken)
            action()
            try:
                orca.wait_to_say(start, words, seconds)
            finally:
                time.sleep(1.0)  # what Orca goes on to say belongs to the phase too
                phases.append((name, orca.said_since(start)))

        try:
            phase('at start', [objects['Quarvel']['Caption'], objects['Label1']['Caption'], objects['Edit1']['Text']],
                  lambda: (program.__enter__(), program.wait_for_window()))
            run('xdotool', 'windowactivate', '--sync', program.window)
            phase('F10 and the arrows', [objects['N1']['Caption'], objects['N2']['Caption'], objects['N3']['Caption']],
                  lambda: key('F10', 'Right', 'Right'))
            phase('leaving the bar', [objects['Label1']['Caption']], lambda: key('Escape', 'Escape'))
            frame = one(program.application(), 'frame')
            about = one(frame, 'menu', objects['N3']['Caption'])
            # What was clicked Orca says only where it hears of the focus before it hears of the click
            # (as with GTK's menus): the rows that the pointer and the keys go to next, it says.
            phase('a click on the About menu, the pointer on a note', [objects['N5']['Caption']],
                  lambda: (point_at(about, click=True), point_at(one(about, 'menu item', objects['N5']['Caption']))))
            phase('Down in the list', [objects['N6']['Caption']], lambda: key('Down'))
            phase('Escape', [objects['Label1']['Caption']], lambda: key('Escape'))
            phase("the entry's selection", ['475', 'selected'],
                  lambda: (type_into_entry('475'), key('End', 'shift+Home')))
            phase('a hint', ['tool tip', objects['Edit1']['Hint']],
                  lambda: (run('xdotool', 'mousemove', '--sync', '5', '5'), point_at(one(frame, 'entry'))))
            phase('the warning', [objects['Label16']['Caption']],
                  lambda: (type_into_entry('15000'), key('F10', 'Return')))
            phase('the error box', ['abc'], lambda: (type_into_entry('abc'), key('F10', 'Return')))
            phase('OK', [objects['Label1']['Caption']], lambda: key('Return'))
            phase('after Calculate', worked_example('47'), lambda: (type_into_entry('47'), key('F10', 'Return')))
            # flat review, line by line down the window from the entry (keypad 9 with NumLock off)
            phase('flat review', worked_example('47'), lambda: key(*['KP_Prior'] * 14), seconds=20)
        finally:
            for name, said in phases:
                print('-- %s' % name)
                for line in said:
                    print('   ' + line)


if __name__ == '__main__':
    require_module()
    unittest.main(verbosity=2)
