#!/usr/bin/python3
"""With no assistive technology on, accessibility costs the program nothing: no accessibility library
in its memory, one thread, no wakeup at rest, and no wait for a bus that is missing, dead or silent.
Run inside `with-atspi --off`."""

import os
import socket
import tempfile
import unittest

from quarvel_on_bus import Quarvel, pump, run, set_status

# No address, and nothing where a program without one looks next ($XDG_RUNTIME_DIR/bus).
NO_BUS = {'DBUS_SESSION_BUS_ADDRESS': None}


class SilentBus:
    """A socket that takes connections and never answers, as a session bus that hangs would."""

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, 'bus')
        self.socket = socket.socket(socket.AF_UNIX)
        self.socket.bind(self.path)
        self.socket.listen(8)
        return 'unix:path=' + self.path

    def __exit__(self, *error):
        self.socket.close()
        self.folder.cleanup()


class OffCost(unittest.TestCase):
    def check_costs_nothing(self, env, what):
        with Quarvel(env=env) as program:
            window = program.wait_for_window(seconds=5)
            # the status watch, if any, has started after the first frame and had time to hear "off"
            pump(1.0)
            self.assertEqual(program.libraries(), [], '%s: accessibility libraries in the program' % what)
            self.assertEqual(program.threads(), 1, '%s: the program runs more than one thread' % what)
            self.assertEqual(program.wakeups(3), 0, '%s: the program wakes up at rest' % what)
            # the window manager asks the window to close, as its close button does: the loop is not held
            run('xdotool', 'windowactivate', '--sync', window, 'key', 'alt+F4')
            self.assertEqual(program.wait_for_exit(5), 0, '%s: exit status' % what)
            self.assertEqual(program.own_lines(), [], '%s: the program reported' % what)

    def test_costs_nothing_while_accessibility_is_off(self):
        empty_runtime = tempfile.TemporaryDirectory()
        cases = [
            ('accessibility off on a live session bus', {}),
            ('no session bus at all', dict(NO_BUS, XDG_RUNTIME_DIR=empty_runtime.name)),
            ('a session bus address nobody listens on', {'DBUS_SESSION_BUS_ADDRESS': 'unix:path=/nonexistent/bus'}),
            ('an unparsable session bus address', {'DBUS_SESSION_BUS_ADDRESS': 'tcp:host=;;%%%'}),
        ]
        for what, env in cases:
            with self.subTest(what):
                self.check_costs_nothing(env, what)
        with SilentBus() as address, self.subTest('a session bus that never answers'):
            self.check_costs_nothing({'DBUS_SESSION_BUS_ADDRESS': address}, 'a session bus that never answers')
        empty_runtime.cleanup()

    def test_the_bridge_stays_out_when_told_to(self):
        # NO_AT_BRIDGE=1, as GTK honours it, even while an assistive technology has switched accessibility on
        set_status('IsEnabled', True)
        try:
            self.check_costs_nothing({'NO_AT_BRIDGE': '1'}, 'NO_AT_BRIDGE=1 with accessibility on')
        finally:
            set_status('IsEnabled', False)


if __name__ == '__main__':
    unittest.main(verbosity=2)
