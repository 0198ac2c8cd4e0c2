#!/usr/bin/python3
"""Exit ends the program: in a browser's tab the page says so, and nothing in it responds until it
is loaded again; loaded again, the program runs anew."""
from quarvel_page import EXIT, PageTestCase, main, worked_results


class Exit(PageTestCase):
    def test_exit_ends_the_program_and_a_reload_starts_it_again(self):
        page = self.open_page()
        page.calculate("47")
        page.choose(EXIT)
        page.settle()
        self.assertFalse(page.shows(".form"))
        notice = page.evaluate("document.querySelector('.ended').textContent")
        self.assertIn("Quarvel", notice)
        self.assertIn("обновите страницу", notice)
        self.assertEqual(page.evaluate("document.activeElement.className"), "ended")
        # nothing responds: no menu, no keys, no hint, no error box
        for key in (("F10", "F10", 121), ("Enter", "Enter", 13), ("Alt", "AltLeft", 18)):
            page.key(*key)
        page.mouse("mouseMoved", 100, 100)
        page.click(100, 20)
        page.settle()
        # the page holds the notice alone (and the screen readers' region, empty of the form)
        self.assertEqual(page.evaluate("document.querySelectorAll('body > :not(.ended):not(.announcer)').length"), 0)
        self.assertFalse(page.shows("[role=tooltip]"))
        page.reload()
        page.wait_running()
        self.assertTrue(page.shows(".form"))
        page.calculate("47")
        self.assertEqual(page.results(), worked_results("47", ","))

    def test_exit_from_the_keyboard(self):
        page = self.open_page()
        page.key("F10", "F10", 121)
        page.key("ArrowRight", "ArrowRight", 39)
        page.key("Enter", "Enter", 13)
        page.settle()
        self.assertTrue(page.shows(".ended"))
        self.assertFalse(page.evaluate("!!document.querySelector('[role=menuitem]')"))


if __name__ == "__main__":
    main()
