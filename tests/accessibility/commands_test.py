#!/usr/bin/python3
"""The window's commands through the accessibility bus alone, as a screen reader's user or a test tool
drives them: the entry set through EditableText, Calculate and Exit through the menu items' action,
the results read back under the Russian locale, the warning, the error box and its OK."""

import unittest

from quarvel_on_bus import (CLICK, Events, ProgramOnBus, descendants, one, refused_entries, require_module, run, states,
                            text_of, wait_until, worked_example, worked_examples)


class Commands(ProgramOnBus):
    def enter(self, text):
        """Sets the entry's text over the bus; the program applies it from its loop a moment later."""
        self.entry.queryEditableText().setTextContents(text)
        self.assertTrue(wait_until(lambda: text_of(self.entry) == text, 3),
                        'the entry reads %r, not %r' % (text_of(self.entry), text))

    def click(self, item):
        name = item.name
        self.assertTrue(item.queryAction().doAction(CLICK), 'the action was refused: %s' % name)

    def warning_shows(self):
        return {'showing', 'visible'} <= states(self.warning)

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
        for refused in refused_entries(separator=','):
            with self.subTest(entry=refused):
                self.enter(refused)
                self.click(self.calculate)
                self.assertTrue(wait_until(self.warning_shows, 3), 'no warning after %s' % refused)
                self.assertIsNone(self.error_box(), 'an error box after %s' % refused)
        warning = self.layout['Label16']['Caption']
        events.wait_for(lambda e: e[1:] == ('notification', warning, 1), 3, 'warning announced as it shows')
        self.enter('47')
        self.click(self.calculate)
        self.assertTrue(wait_until(lambda: not self.warning_shows(), 3), 'the warning stays after 47')
        self.assertEqual(self.results(), worked_example('47'))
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
        events.wait_for_focus('push button', 'OK', 3)
        self.assertEqual(self.results(), expected, 'the error box changed the results')

        events.seen.clear()
        self.click(ok)
        self.assertTrue(wait_until(lambda: self.error_box() is None, 3), 'OK did not close the error box')
        self.assertTrue(wait_until(lambda: 'focused' in states(self.entry), 3), 'the focus did not come back')
        events.wait_for_focus('entry', seconds=3)
        self.assertEqual(self.results(), expected)
        self.assertFalse(self.warning_shows())
        self.assertTrue(self.program.shows_windows(1), 'a window besides the main one is left')
        events.close()

    def test_typing_is_heard(self):
        # keys from the keyboard, as a person types: each change of the entry's text goes out on the bus
        events = Events('object:text-changed:insert', 'object:text-changed:delete')
        run('xdotool', 'windowactivate', '--sync', self.program.window)
        run('xdotool', 'key', 'ctrl+a', 'BackSpace')
        run('xdotool', 'type', '--delay', '100', '47')
        self.assertTrue(wait_until(lambda: text_of(self.entry) == '47', 3), 'the entry reads %r' % text_of(self.entry))
        events.wait_for(lambda e: e[0] == 'object:text-changed:insert' and e[1] == 'entry', 3,
                        'insertions in the entry, one a key', count=2)
        events.wait_for(lambda e: e[0] == 'object:text-changed:delete' and e[1] == 'entry', 3,
                        'the text taken out of the entry')
        events.close()

    def test_exit_ends_the_program(self):
        self.click(self.exit)
        self.assertEqual(self.program.wait_for_exit(5), 0, 'exit status')


if __name__ == '__main__':
    require_module()
    unittest.main(verbosity=2)
