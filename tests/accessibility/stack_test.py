#!/usr/bin/python3
"""The accessibility stack the other tests stand on, checked with a toolkit that is known to work on it,
GTK 3: switched on after the start (`with-atspi --on-after 2`), a GTK window is then seen through
pyatspi with its text, and the switch is kept in memory, not in anyone's settings."""

import os
import subprocess
import sys
import unittest

from quarvel_on_bus import pump, text_of, wait_until, one

GTK_WINDOW = '''
import gi
gi.require_version('Gtk', '3.0')
from gi.repository import Gtk
window = Gtk.Window(title='Stack check')
entry = Gtk.Entry()
entry.set_text('47')
window.add(entry)
window.connect('destroy', Gtk.main_quit)
window.show_all()
Gtk.main()
'''


def status(name):
    reply = subprocess.run(['dbus-send', '--session', '--print-reply=literal', '--dest=org.a11y.Bus', '/org/a11y/bus',
                            'org.freedesktop.DBus.Properties.Get', 'string:org.a11y.Status', 'string:' + name],
                           capture_output=True, text=True)
    return reply.stdout.split()[-1:] == ['true']


class Stack(unittest.TestCase):
    def test_switched_on_later_and_seen_by_pyatspi(self):
        self.assertFalse(status('IsEnabled'), 'accessibility is on before the stack switched it on')
        self.assertTrue(wait_until(lambda: status('IsEnabled'), 10), 'the stack did not switch accessibility on')
        self.assertEqual(os.environ.get('GSETTINGS_BACKEND'), 'memory', 'the switch would be written to the settings')
        settings = os.path.join(os.environ['XDG_CONFIG_HOME'], 'dconf')
        window = subprocess.Popen([sys.executable, '-c', GTK_WINDOW])
        try:
            import pyatspi

            def gtk_app():
                return next((a for a in pyatspi.Registry.getDesktop(0)
                             if a is not None and a.get_process_id() == window.pid), None)
            app = wait_until(gtk_app, 10)
            self.assertIsNotNone(app, 'a GTK window did not appear on the accessibility bus')
            frame = one(app, 'frame', 'Stack check')
            self.assertEqual(text_of(one(frame, 'text')), '47')
            pump(0.5)
        finally:
            window.terminate()
            window.wait()
        self.assertFalse(os.path.exists(settings), 'settings were written to ' + settings)


if __name__ == '__main__':
    unittest.main(verbosity=2)
