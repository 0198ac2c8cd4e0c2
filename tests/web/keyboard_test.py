#!/usr/bin/python3
"""The menu bar from the keyboard, as on the desktop, and the mouse leaving the caret in the entry."""
from quarvel_page import ABOUT, CALCULATE, EXIT, SHIFT, PageTestCase, main, worked_results

F10 = ("F10", "F10", 121)
ENTER = ("Enter", "Enter", 13)
ESCAPE = ("Escape", "Escape", 27)
LEFT, RIGHT = ("ArrowLeft", "ArrowLeft", 37), ("ArrowRight", "ArrowRight", 39)
UP, DOWN = ("ArrowUp", "ArrowUp", 38), ("ArrowDown", "ArrowDown", 40)
TAB = ("Tab", "Tab", 9)


class MenuKeys(PageTestCase):
    def highlighted(self, page):
        """The highlighted item's caption, and whether a list is dropped."""
        return page.evaluate("(() => { const h = document.querySelector('.highlighted:not(.menu-item)')"
                             " || document.querySelector('.menu-item.highlighted');"
                             " return [h ? h.textContent : null, !!document.querySelector('.menu-list:not([hidden])')]; })()")

    def press(self, page, *keys):
        for key in keys:
            page.key(*key)
        page.settle()

    def test_f10_then_enter_calculates_and_the_entry_keeps_its_text(self):
        page = self.open_page()
        page.enter("47")
        self.press(page, F10)
        self.assertEqual(self.highlighted(page), [CALCULATE, False])
        self.assertEqual(page.evaluate("document.activeElement.getAttribute('role')"), "menuitem")
        self.press(page, ENTER)
        self.assertEqual(page.results(), worked_results("47", ","))
        self.assertEqual(self.highlighted(page), [None, False])
        self.assertEqual(page.evaluate("document.activeElement.localName"), "input")
        self.assertEqual(page.entry_text(), "47")

    def test_alt_alone_enters_and_leaves_the_bar(self):
        page = self.open_page()
        self.press(page, ("Alt", "AltLeft", 18))
        self.assertEqual(self.highlighted(page), [CALCULATE, False])
        self.press(page, ("Alt", "AltLeft", 18))
        self.assertEqual(self.highlighted(page), [None, False])
        self.assertEqual(page.evaluate("document.activeElement.localName"), "input")

    def test_arrows_go_round_the_bar_and_down_the_list(self):
        page = self.open_page()
        self.press(page, F10, LEFT)
        self.assertEqual(self.highlighted(page)[0], ABOUT)
        self.press(page, RIGHT)
        self.assertEqual(self.highlighted(page)[0], CALCULATE)
        self.press(page, RIGHT)
        self.assertEqual(self.highlighted(page)[0], EXIT)
        self.press(page, RIGHT, DOWN)
        notes = page.evaluate("Array.from(document.querySelectorAll('.menu-row'), r => r.textContent)")
        self.assertEqual(len(notes), 5)
        self.assertEqual(self.highlighted(page), [notes[0], True])
        self.press(page, UP)
        self.assertEqual(self.highlighted(page), [notes[4], True])
        self.press(page, ESCAPE)
        self.assertEqual(self.highlighted(page), [ABOUT, False])
        self.press(page, ESCAPE)
        self.assertEqual(self.highlighted(page), [None, False])
        self.assertEqual(page.focused()[1:], [0, 1])  # the entry, its "0" still selected

    def test_space_on_about_drops_its_notes_and_enter_on_a_note_leaves(self):
        page = self.open_page()
        self.press(page, F10, LEFT, (" ", "Space", 32))
        self.assertTrue(self.highlighted(page)[1])
        self.press(page, DOWN, ENTER)
        self.assertEqual(self.highlighted(page), [None, False])
        self.assertEqual(page.evaluate("document.activeElement.localName"), "input")

    def test_tab_reaches_the_bar(self):
        page = self.open_page()
        self.press(page, TAB)
        if page.evaluate("document.activeElement.getAttribute('role')") != "menuitem":
            page.key(*TAB, modifiers=SHIFT)
            page.key(*TAB, modifiers=SHIFT)
            page.settle()
        self.assertEqual(page.evaluate("document.activeElement.getAttribute('role')"), "menuitem")
        self.assertEqual(self.highlighted(page)[0], CALCULATE)


class Mouse(PageTestCase):
    def test_a_click_leaves_the_caret_and_selection_in_the_entry(self):
        page = self.open_page()
        page.enter("47")
        page.evaluate("document.querySelector('input').setSelectionRange(1, 2)")
        page.choose(CALCULATE)
        page.settle()
        self.assertEqual(page.focused()[1:], [1, 2])
        page.choose(ABOUT)
        page.settle()
        self.assertTrue(page.shows(".menu-list"))
        page.click_on(".menu-row")
        page.settle()
        self.assertFalse(page.shows(".menu-list"))
        self.assertEqual(page.focused()[1:], [1, 2])
        self.assertEqual(page.results(), worked_results("47", ","))


if __name__ == "__main__":
    main()
