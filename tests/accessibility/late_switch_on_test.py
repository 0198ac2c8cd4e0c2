#!/usr/bin/python3
"""A screen reader started after the program finds it: the program starts with accessibility off
(`with-atspi --off`), then an assistive technology switches it on, and within a few seconds the program
is on the bus, still with one thread, without a restart."""

import time
import unittest

from quarvel_on_bus import Quarvel, layout, one, pump, require_module, set_status, text_of

# How long a person would wait for a screen reader to find the window.
FEW_SECONDS = 3


class LateSwitchOn(unittest.TestCase):
    def test_appears_when_switched_on_later(self):
        # Orca sets IsEnabled, GNOME's screen-reader setting the other. The launcher already runs with
        # accessibility off: pyatspi, asking for the bus's address, started it.
        for switch in ('ScreenReaderEnabled', 'IsEnabled'):
            with self.subTest(switch=switch), Quarvel() as program:
                program.wait_for_window()
                pump(1.0)
                self.assertEqual(program.libraries(), [], 'loaded before anything was switched on')
                self.assertIsNone(program.on_bus(), 'on the bus before anything was switched on')
                switched = time.monotonic()
                set_status(switch, True)
                try:
                    app = program.application(seconds=FEW_SECONDS)
                    print('%s: on the bus %.2f s after the switch' % (switch, time.monotonic() - switched))
                    frame = one(app, 'frame', 'Quarvel')
                    self.assertEqual(text_of(one(frame, 'entry')), layout()['Edit1']['Text'])
                    self.assertEqual(program.threads(), 1, 'the bridge brought a thread of its own')
                finally:
                    # the launcher switches IsEnabled on with the screen reader, and leaves it on
                    for each in ('ScreenReaderEnabled', 'IsEnabled'):
                        set_status(each, False)


if __name__ == '__main__':
    require_module()
    unittest.main(verbosity=2)
