#!/usr/bin/python3
"""Whatever a client of the session sends, in any order: an error reply or nothing, never a crash, a
hang or a window in a wrong state. After each case the program still answers at once and still
calculates; at the end it exits with status 0."""

import time
import unittest

from quarvel_on_bus import (CLICK, ProgramOnBus, descendants, one, pump, require_module, states, text_of, wait_until,
                            worked_example)

# Far below a D-Bus client's own timeout (25 s): an answer that takes longer is a hang.
AT_ONCE = 2.0
MEGABYTE = 1 << 20


def attempt(call):
    """CALL's answer or the error it raised, and how long it took."""
    started = time.monotonic()
    try:
        answer = call()
    except Exception as error:  # an error reply is a fine answer
        answer = error
    return answer, time.monotonic() - started


class BadInput(ProgramOnBus):
    def answers(self, call, what):
        answer, seconds = attempt(call)
        self.assertLess(seconds, AT_ONCE, '%s took %.1f s' % (what, seconds))
        self.assertIsNone(self.program.process.poll(), 'the program ended on %s' % what)
        return answer

    def set_entry(self, text):
        return self.answers(lambda: self.entry.queryEditableText().setTextContents(text), 'setTextContents')

    def still_works(self, what):
        """The program answers at once, shows its one window, and calculates 47."""
        self.assertTrue(self.program.shows_windows(1), 'after %s: windows %s' % (what, self.program.windows()))
        self.set_entry('47')
        self.assertTrue(wait_until(lambda: text_of(self.entry) == '47', 3), 'after %s the entry takes no text' % what)
        self.answers(lambda: self.calculate.queryAction().doAction(CLICK), 'Calculate')
        self.assertTrue(wait_until(lambda: self.results() == worked_example('47'), 3),
                        'after %s Calculate gives %s' % (what, self.results()))

    def test_text_of_any_length_or_content(self):
        # (what is sent, what the entry may hold after it)
        cases = [
            ('9' * MEGABYTE, lambda t: 0 < len(t) < MEGABYTE),
            ('\x01\x024\x077\x1b\x7f', lambda t: not any(ord(c) < 32 or ord(c) == 127 for c in t)),
            ('12\n34\r\n56', lambda t: t == '12'),
            ('\r\n47', lambda t: '\n' not in t and '\r' not in t),
            ('\u200f47\u202e\u2067', lambda t: True),
            ('', lambda t: t == ''),
            ('\ud7ff\ufffe\U0010ffff', lambda t: True),
        ]
        for sent, allowed in cases:
            with self.subTest(sent=repr(sent[:20])):
                self.set_entry(sent)
                pump(0.5)
                held = self.answers(lambda: text_of(self.entry), 'getText')
                self.assertTrue(allowed(held), 'the entry holds %r after %r' % (held[:40], sent[:40]))
                self.answers(lambda: self.calculate.queryAction().doAction(CLICK), 'Calculate')
                box = wait_until(self.error_box, 1)
                if box is not None:
                    self.answers(lambda: one(box, 'push button', 'OK').queryAction().doAction(CLICK), 'OK')
                    self.assertTrue(wait_until(lambda: self.error_box() is None, 3), 'the error box stays open')
                self.still_works(repr(sent[:20]))

    def test_offsets_and_indexes_out_of_range(self):
        text = self.entry.queryText()
        editable = self.entry.queryEditableText()
        action = self.calculate.queryAction()
        calls = [
            ('getText(-5, 99999)', lambda: text.getText(-5, 99999)),
            ('getText(7, 3)', lambda: text.getText(7, 3)),
            ('getText(2**31-1, -2**31)', lambda: text.getText(2**31 - 1, -2**31)),
            ('getCharacterAtOffset(-1)', lambda: text.getCharacterAtOffset(-1)),
            ('getCharacterAtOffset(10**6)', lambda: text.getCharacterAtOffset(10**6)),
            ('getTextAtOffset(10**6, word)', lambda: text.getTextAtOffset(10**6, 1)),
            ('getCharacterExtents(-3)', lambda: text.getCharacterExtents(-3, 0)),
            ('getRangeExtents(9, -9)', lambda: text.getRangeExtents(9, -9, 0)),
            ('setCaretOffset(-3)', lambda: text.setCaretOffset(-3)),
            ('setCaretOffset(10**6)', lambda: text.setCaretOffset(10**6)),
            ('addSelection(5, -2)', lambda: text.addSelection(5, -2)),
            ('getSelection(7)', lambda: text.getSelection(7)),
            ('removeSelection(-1)', lambda: text.removeSelection(-1)),
            ('insertText(-1)', lambda: editable.insertText(-1, 'x', 1)),
            ('insertText(10**6)', lambda: editable.insertText(10**6, '5', 1)),
            ('deleteText(5, -2)', lambda: editable.deleteText(5, -2)),
            ('cutText(-4, 10**6)', lambda: editable.cutText(-4, 10**6)),
            ('pasteText(-9)', lambda: editable.pasteText(-9)),
            ('doAction(5)', lambda: action.doAction(5)),
            ('doAction(-1)', lambda: action.doAction(-1)),
            ('getName(7)', lambda: action.getName(7)),
            ('getKeyBinding(-2)', lambda: action.getKeyBinding(-2)),
            ('application getChildAtIndex(99)', lambda: self.app.getChildAtIndex(99)),
            ('frame getChildAtIndex(-1)', lambda: self.frame.getChildAtIndex(-1)),
            ('menu getChildAtIndex(42)', lambda: self.about.getChildAtIndex(42)),
            ('getAccessibleAtPoint(-10**6, 10**6)',
             lambda: self.frame.queryComponent().getAccessibleAtPoint(-10**6, 10**6, 0)),
            ('a closed menu note doAction', lambda: self.about.getChildAtIndex(0).queryAction().doAction(CLICK)),
        ]
        for what, call in calls:
            with self.subTest(what):
                self.answers(call, what)
                self.assertTrue(self.program.shows_windows(1), 'after %s: windows %s' % (what, self.program.windows()))
        self.still_works('the calls out of range')

    def test_requests_while_the_error_box_is_open(self):
        self.set_entry('abc')
        self.assertTrue(wait_until(lambda: text_of(self.entry) == 'abc', 3))
        self.answers(lambda: self.calculate.queryAction().doAction(CLICK), 'Calculate')
        box = wait_until(self.error_box, 3)
        self.assertIsNotNone(box, 'no error box after Calculate on abc')
        # What the box holds the window back from: its controls take no request while the box is open.
        self.set_entry('5')
        for item in (self.calculate, self.exit, self.about.getChildAtIndex(0)):
            self.answers(lambda: item.queryAction().doAction(CLICK), item.name)
        pump(1.0)
        self.assertEqual(text_of(self.entry), 'abc', 'the entry changed behind the error box')
        self.assertTrue(self.program.shows_windows(2), 'the window and one error box: %s' % self.program.windows())
        self.assertIsNone(self.program.process.poll(), 'Exit ran behind the error box')

        ok = one(box, 'push button', 'OK')
        self.answers(lambda: ok.queryAction().doAction(CLICK), 'OK')
        self.assertTrue(wait_until(lambda: self.error_box() is None, 3), 'OK did not close the box')
        # The box and its button are gone: calls on them get an error or nothing.
        for what, call in (('name', lambda: ok.name), ('states', lambda: states(ok)),
                           ('doAction', lambda: ok.queryAction().doAction(CLICK)),
                           ('children', lambda: [c.name for c in descendants(box, 'label')])):
            with self.subTest('closed box ' + what):
                self.answers(call, 'the closed box\'s ' + what)
        self.assertTrue(wait_until(lambda: 'focused' in states(self.entry), 3), 'the focus is not back on the entry')
        self.still_works('the error box')

    def test_requests_after_exit_began_and_on_a_gone_program(self):
        self.answers(lambda: self.exit.queryAction().doAction(CLICK), 'Exit')
        for moment in ('while it ends', 'after it ended'):
            for what, call in (('entry text', lambda: text_of(self.entry)),
                               ('setTextContents', lambda: self.entry.queryEditableText().setTextContents('5')),
                               ('Calculate', lambda: self.calculate.queryAction().doAction(CLICK)),
                               ('Exit again', lambda: self.exit.queryAction().doAction(CLICK)),
                               ('application children', lambda: self.app.childCount)):
                with self.subTest(moment=moment, call=what):
                    answer, seconds = attempt(call)
                    self.assertLess(seconds, AT_ONCE, '%s %s took %.1f s' % (what, moment, seconds))
            if moment == 'while it ends':
                self.assertEqual(self.program.wait_for_exit(5), 0, 'exit status')
                self.assertTrue(self.program.shows_windows(0), 'a window outlived Exit')


if __name__ == '__main__':
    require_module()
    unittest.main(verbosity=2)
