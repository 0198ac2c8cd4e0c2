#!/usr/bin/python3
"""The window's commands through the accessibility bus alone, as a screen reader's user or a test tool
drives them: the entry set through EditableText, Calculate and Exit through the menu items' action,
the results read back under the Russian locale, the warning, the error box and its OK."""

import unittest

from quarvel_on_bus import (Quarvel, Events, descendants, layout, one, require_module, result_labels, states, text_of,
                            wait_until, worked_example, worked_examples)

CLICK = 0


class Commands(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.layout = layout()

    def setUp(self):
        self.program = Quarvel()
        self.program.__enter__()
        self.addCleanup(self.program.__exit__, None, None, None)
        self.program.wait_for_window()
        self.app = self.program.application()
        self.frame = one(self.app, 'frame')
        self.entry = one(self.frame, 'entry')
        self.warning = one(self.frame, 'notification')
        bar = one(self.frame, 'menu bar')
        self.calculate = one(bar, 'menu item', self.layout['N1']['Caption'])
        self.exit = one(bar, 'menu item', self.layout['N2']['Caption'])

    def results(self):
        """The texts of the seven result labels, row by row."""
        return [text_of(label) for label in result_labels(self.frame, self.layout)]

    def enter(self, text):
        """Sets the entry's text over the bus; the program applies it from its loop a moment later."""
        self.entry.queryEditableText().setTextContents(text)
        self.assertTrue(wait_until(lambda: text_of(self.entry) == text, 3),
                        'the entry reads %r, not %r' % (text_of(self.entry), text))

    def click(self, item):
        self.assertTrue(item.queryAction().doAction(CLICK), 'the action was refused: %s' % item.name)

    def warning_shows(self):
        return {'showing', 'visible'} <= states(self.warning)

    def error_box(self):
        boxes = [c for c in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                 if c is not None and c.getRoleName() in ('alert', 'dialog')]
        return boxes[0] if boxes else None

    def test_calculates_each_worked_example(self):
        events = Events('object:text-changed:insert')
        for entry, expected in worked_examples(separator=','):
            with self.subTest(entry=entry):
                self.enter(entry)
                self.click(self.calculate)
                self.assertTrue(wait_until(lambda: self.results() == expected, 3),
                                'after %s the results read %s, not %s' % (entry, self.results(), expected))
                self.assertFalse(self.warning_shows(), 'the warning shows after %s' % entry)
        events.wait_for(lambda e: e[1] == 'label', 3, 'text change on a result label')
        events.close()

    def test_warning_comes_and_goes(self):
        events = Events('object:state-changed:showing')
        entry, expected = '47', worked_example('47')
        self.enter('15000')
        self.click(self.calculate)
        self.assertTrue(wait_until(self.warning_shows, 3), 'no warning after 15000')
        events.wait_for(lambda e: e[1] == 'notification' and e[3] == 1, 3, 'the warning announced as it shows')
        self.enter(entry)
        self.click(self.calculate)
        self.assertTrue(wait_until(lambda: not self.warning_shows(), 3), 'the warning stays after %s' % entry)
        self.assertEqual(self.results(), expected)
        events.close()

    def test_error_box_and_its_ok(self):
        events = Events('focus:', 'object:state-changed:focused')
        entry, expected = '47', worked_example('47')
        self.enter(entry)
        self.click(self.calculate)
        self.assertTrue(wait_until(lambda: self.results() == expected, 3))
        self.enter('abc')
        self.click(self.calculate)
        box = wait_until(self.error_box, 3)
        self.assertIsNotNone(box, 'no error box on the bus after Calculate on abc')
        self.assertEqual(box.name, 'Quarvel')
        message = [text_of(label) for label in descendants(box, 'label')]
        self.assertTrue(any('abc' in m for m in message), 'the error box says %s' % message)
        ok = one(box, 'push button', 'OK')
        self.assertTrue(wait_until(lambda: 'focused' in states(ok), 3), 'the focus is not on OK')
        events.wait_for(lambda e: e[1] == 'push button' and e[2] == 'OK', 3, 'focus on OK')
        self.assertEqual(self.results(), expected, 'the error box changed the results')

        self.click(ok)
        self.assertTrue(wait_until(lambda: self.error_box() is None, 3), 'OK did not close the error box')
        self.assertTrue(wait_until(lambda: 'focused' in states(self.entry), 3), 'the focus did not come back')
        events.wait_for(lambda e: e[1] == 'entry' and e[0].startswith('focus'), 3, 'focus back on the entry')
        self.assertEqual(self.results(), expected)
        self.assertFalse(self.warning_shows())
        self.assertEqual(len(self.program.windows()), 1, 'a window besides the main one is left')
        events.close()

    def test_exit_ends_the_program(self):
        self.click(self.exit)
        self.assertEqual(self.program.wait_for_exit(5), 0, 'exit status')


if __name__ == '__main__':
    require_module()
    unittest.main(verbosity=2)
