#!/usr/bin/python3
"""The page as a person meets it: the window at start, the worked examples under a Russian and an
English browser, the range warning, the error box, and bad input."""
from quarvel_page import (CALCULATE, WARNING, CTRL, PageTestCase, main, worked_results)


class WindowAtStart(PageTestCase):
    def test_the_form_is_the_designed_area_titled_quarvel_with_0_selected(self):
        page = self.open_page()
        self.assertEqual(page.evaluate("document.title"), "Quarvel")
        form = page.evaluate("(() => { const r = document.querySelector('.form').getBoundingClientRect();"
                             " return [r.width, r.height]; })()")
        self.assertEqual(form, [668, 348])
        self.assertEqual(page.entry_text(), "0")
        self.assertEqual(page.focused()[1:], [0, 1])
        self.assertEqual(page.evaluate("document.activeElement.localName"), "input")
        self.assertEqual(page.results(), [""] * 7)
        self.assertFalse(page.warning_shown())
        # the colours of the design: navy client area, lime entry caption, aqua results
        colours = page.evaluate("['.client', '[role=definition]', 'input'].map("
                                "s => getComputedStyle(document.querySelector(s)).backgroundColor)")
        self.assertEqual(colours, ["rgb(0, 0, 128)", "rgb(0, 255, 255)", "rgb(212, 208, 200)"])
        self.assertEqual(page.evaluate("document.querySelector('input').inputMode"), "decimal")

    def test_the_program_goes_on_with_the_form_the_html_drew(self):
        # Every element of the form, where it is and what it is, drawn from the HTML with no
        # script run, then once the program has taken it: the same.
        form = ("Array.from(document.querySelectorAll('.form, .form *'), e => { const r = e.getBoundingClientRect();"
                " return [e.localName, e.id, e.className, e.getAttribute('role'), e.textContent.length,"
                " r.x, r.y, r.width, r.height]; })")
        page = self.new_page()
        page.send("Emulation.setScriptExecutionDisabled", value=True)
        page.navigate(self.site.address)
        drawn = page.evaluate(form)
        self.assertEqual(page.evaluate("document.querySelector('input').value"), "0")
        page.send("Emulation.setScriptExecutionDisabled", value=False)
        page.open()
        self.assertGreater(len(drawn), 50)
        self.assertEqual(page.evaluate(form), drawn)


class Calculate(PageTestCase):
    def test_47_under_russian_and_english(self):
        for language, separator in (("ru-RU", ","), ("en-US", ".")):
            with self.subTest(language=language):
                page = self.open_page(language=language)
                page.calculate("47")
                self.assertEqual(page.results(), worked_results("47", separator))
                self.assertFalse(page.warning_shown())
                # the click left the caret in the entry, its text as typed
                self.assertEqual(page.focused()[0], page.evaluate("document.querySelector('input').id"))
                self.assertEqual(page.entry_text(), "47")

    def test_the_other_worked_examples_and_the_other_separator(self):
        page = self.open_page()
        for entry in ("100", "1", "0.1", "3.3", "14999.999", "1.25"):
            with self.subTest(entry=entry):
                page.calculate(entry.replace(".", ","))
                self.assertEqual(page.results(), worked_results(entry, ","))
        page.calculate("3.3")  # a point where the language writes a comma
        self.assertEqual(page.results(), worked_results("3.3", ","))

    def test_the_warning_shows_and_goes(self):
        page = self.open_page()
        page.calculate("0")
        self.assertTrue(page.warning_shown())
        self.assertEqual(page.evaluate("document.querySelector('[role=alert]').textContent"), WARNING)
        self.assertEqual(page.results(), [""] * 7)
        page.calculate("15000")
        self.assertTrue(page.warning_shown())
        page.calculate("100")
        self.assertFalse(page.warning_shown())
        self.assertEqual(page.results(), worked_results("100", ","))


class ErrorBox(PageTestCase):
    def assert_error_box_then_back(self, page, entry, quoted):
        selection = page.focused()
        page.choose(CALCULATE)
        page.settle()
        box = page.error_box()
        self.assertIsNotNone(box, "no error box")
        self.assertEqual(box[0], "Quarvel")
        self.assertIn(quoted, box[1])
        self.assertEqual(page.evaluate("document.activeElement.textContent"), "OK")
        # nothing behind the box takes input: a click on the menu, F10, typing
        before = page.results()
        page.choose(CALCULATE)
        page.key("F10", "F10", 121)
        page.type_text("9")
        page.settle()
        self.assertIsNotNone(page.error_box())
        self.assertEqual(page.evaluate("document.querySelectorAll('dialog').length"), 1)
        self.assertEqual(page.results(), before)
        page.press_ok()
        self.assertIsNone(page.error_box())
        # the entry has the focus back, with its text and selection
        self.assertEqual(page.focused(), selection)
        self.assertEqual(page.entry_text(), entry)

    def test_abc_after_a_calculation_keeps_the_results(self):
        page = self.open_page()
        page.calculate("47")
        page.enter("abc")
        self.assert_error_box_then_back(page, "abc", "«abc»")
        self.assertEqual(page.results(), worked_results("47", ","))

    def test_an_empty_entry_and_a_number_beyond_a_float(self):
        page = self.open_page()
        page.enter("")
        self.assert_error_box_then_back(page, "", "")
        page.calculate("0")
        page.enter("1e39")
        self.assert_error_box_then_back(page, "1e39", "")
        self.assertFalse(page.warning_shown())  # hidden before the number overflowed

    def test_escape_and_the_ok_button_close_it(self):
        page = self.open_page()
        page.enter("x")
        for close in (lambda: page.key("Escape", "Escape", 27), lambda: page.click_on(".errorbox-ok")):
            page.choose(CALCULATE)
            page.settle()
            self.assertIsNotNone(page.error_box())
            close()
            page.settle()
            self.assertIsNone(page.error_box())


class BadInput(PageTestCase):
    def test_a_megabyte_pasted(self):
        page = self.open_page()
        self.browser.send("Browser.grantPermissions", origin=self.site.address.rstrip("/"),
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        page.click_on("input")
        page.evaluate("navigator.clipboard.writeText('4'.repeat(3) + 'x'.repeat(1 << 20))", await_promise=True)
        page.key("a", "KeyA", 65, modifiers=CTRL)
        page.send("Input.dispatchKeyEvent", type="rawKeyDown", key="v", code="KeyV", windowsVirtualKeyCode=86,
                  modifiers=CTRL, commands=["paste"])
        page.send("Input.dispatchKeyEvent", type="keyUp", key="v", code="KeyV", windowsVirtualKeyCode=86,
                  modifiers=CTRL)
        self.assertEqual(page.evaluate("document.querySelector('input').value.length"), 3 + (1 << 20))
        page.choose(CALCULATE)
        page.settle()
        box = page.error_box()
        self.assertIsNotNone(box)
        self.assertLess(len(box[1]), 300)  # the message quotes it shortened
        page.press_ok()
        self.assertEqual(page.evaluate("document.querySelector('input').value.length"), 3 + (1 << 20))
        page.calculate("47")  # and the page goes on
        self.assertEqual(page.results(), worked_results("47", ","))

    def test_control_characters_and_right_to_left_marks(self):
        page = self.open_page()
        for entry in ("4\u00007", "\u200f47", "47\u202e", "\t47\n", "\u0661\u0662"):
            with self.subTest(entry=repr(entry)):
                page.enter(entry)
                page.choose(CALCULATE)
                page.settle()
                if page.error_box():
                    page.press_ok()
                else:
                    self.assertEqual(page.results(), worked_results("47", ","))
        page.calculate("47")
        self.assertEqual(page.results(), worked_results("47", ","))


if __name__ == "__main__":
    main()
