#!/usr/bin/python3
"""Hints with the desktop's delays and texts, and the table's cursors, the pointer resting on the
form as a person's does."""
import time

from quarvel_page import ENTRY_CAPTION, PageTestCase, main

RESULT_HINT = "Результат расчёта"


class Hints(PageTestCase):
    def rest_on(self, page, selector):
        x, y = page.center(selector)
        page.mouse("mouseMoved", x - 2, y)
        page.mouse("mouseMoved", x, y)
        return time.monotonic()

    def hint(self, page):
        return page.evaluate("(() => { const h = document.querySelector('[role=tooltip]');"
                             " return h && !h.hidden ? h.textContent : null; })()")

    def wait_hint(self, page, since, timeout=3):
        while time.monotonic() - since < timeout:
            text = self.hint(page)
            if text:
                return text, time.monotonic() - since
            time.sleep(0.02)
        return None, timeout

    def test_each_control_shows_its_hint_after_the_pause(self):
        page = self.open_page()
        expected = {
            "#" + page.evaluate("document.querySelector('[role=definition]').getAttribute('aria-labelledby')"):
                "Сопротивление резистора R2, кОм",
            "[role=definition]": RESULT_HINT,
            "input": "Входное данное",
            "img.image": "Электрическая схема темброблока",
            "#" + page.evaluate("document.querySelector('input').getAttribute('aria-labelledby')"): ENTRY_CAPTION,
        }
        for selector, text in expected.items():
            with self.subTest(selector=selector):
                page.mouse("mouseMoved", 1, 1)  # off the form: the last hint goes
                page.settle()
                since = self.rest_on(page, selector)
                shown, after = self.wait_hint(page, since)
                self.assertEqual(shown, text)
                self.assertGreater(after, 0.4)  # the desktop's pause, half a second

    def test_the_hint_goes_by_itself_and_the_menu_has_none(self):
        page = self.open_page()
        since = self.rest_on(page, "input")
        self.assertIsNotNone(self.wait_hint(page, since)[0])
        time.sleep(3)  # a hint stays two and a half seconds
        self.assertIsNone(self.hint(page))
        page.mouse("mouseMoved", 1, 1)
        since = self.rest_on(page, ".menu-item")
        self.assertIsNone(self.wait_hint(page, since, 1.2)[0])


class Cursors(PageTestCase):
    def cursor_over(self, page, selector):
        x, y = page.center(selector)
        page.mouse("mouseMoved", x, y)
        page.settle()
        return page.evaluate("getComputedStyle(document.querySelector('.client')).cursor")

    def test_the_tables_cursors_and_the_drag_picture(self):
        page = self.open_page()
        caption = "#" + page.evaluate("document.querySelector('input').getAttribute('aria-labelledby')")
        self.assertEqual(self.cursor_over(page, caption), "crosshair")
        self.assertIn('drag.png', self.cursor_over(page, "[role=definition]"))
        self.assertIn('drag@2x.png', self.cursor_over(page, "[role=definition]"))
        page.calculate("0")
        self.assertEqual(self.cursor_over(page, "[role=alert]"), "help")
        # the raised frame round the schematic lies over it, with its cross-hair
        self.assertEqual(self.cursor_over(page, "img.image"), "crosshair")


if __name__ == "__main__":
    main()
