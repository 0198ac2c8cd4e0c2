#!/usr/bin/python3
"""What screen readers get from the page, as Chromium's accessibility tree gives it: the entry named
by its caption, each result by its row's caption, the warning an alert, the menu bar and its items
with their roles, the error box a modal dialog named Quarvel with its message, and the results told
after Calculate."""
import os
import re
import shutil
import tempfile

from quarvel_page import (ABOUT, CALCULATE, ENTRY_CAPTION, EXIT, RESULT_CAPTIONS, SITE, WARNING, PageTestCase, Site,
                          accessibility_tree, main, worked_results)


SCHEMATIC = "Электрическая схема темброблока"


def reading(page):
    """The form's captions, entry, results and picture in the order browse mode reads them."""
    captions = [ENTRY_CAPTION] + RESULT_CAPTIONS
    return [("caption" if role == "StaticText" else role, name)
            for role, name, _, _, _, _ in accessibility_tree(page)
            if role in ("textbox", "definition", "image") or (role == "StaticText" and name in captions)]


def reading_order():
    expected = [("caption", ENTRY_CAPTION), ("textbox", ENTRY_CAPTION)]
    for caption in RESULT_CAPTIONS:
        expected += [("caption", caption), ("definition", caption)]
    return expected + [("image", SCHEMATIC)]


def nodes(page, role):
    return [(name, value, description, properties)
            for node_role, name, value, description, properties, _ in accessibility_tree(page) if node_role == role]


class Tree(PageTestCase):
    def test_the_form_at_start(self):
        page = self.open_page()
        self.assertEqual(nodes(page, "main")[0][0], "Quarvel")
        entry = nodes(page, "textbox")
        self.assertEqual(len(entry), 1)
        name, value, description, properties = entry[0]
        self.assertEqual((name, value, description), (ENTRY_CAPTION, "0", "Входное данное"))
        self.assertTrue(properties.get("focused"))
        self.assertEqual(len(nodes(page, "menubar")), 1)
        items = nodes(page, "menuitem")
        self.assertEqual([item[0] for item in items], [CALCULATE, EXIT, ABOUT])
        self.assertEqual(items[2][3].get("hasPopup"), "menu")
        self.assertFalse(items[2][3].get("expanded"))
        self.assertEqual(nodes(page, "image")[0][0], SCHEMATIC)
        self.assertEqual([result[0] for result in nodes(page, "definition")], RESULT_CAPTIONS)
        self.assertEqual(nodes(page, "alert"), [])  # the warning is hidden

    def test_the_form_is_read_as_a_person_reads_it(self):
        """Down the lines, each caption followed by what it names, the picture beside the rows
        after them; the entry keeps the focus the page gave it."""
        page = self.open_page()
        self.assertEqual(reading(page), reading_order())
        self.assertTrue(nodes(page, "textbox")[0][3].get("focused"))
        page.calculate("47")
        self.assertEqual(reading(page), reading_order())

    def test_the_about_list_dropped(self):
        page = self.open_page()
        page.choose(ABOUT)
        page.settle()
        about = [item for item in nodes(page, "menuitem") if item[0] == ABOUT][0]
        self.assertTrue(about[3].get("expanded"))
        self.assertEqual(len(nodes(page, "menu")), 1)
        self.assertEqual(len(nodes(page, "menuitem")), 3 + 5)

    def test_results_are_read_with_their_captions_and_told_after_calculate(self):
        page = self.open_page()
        page.calculate("47")
        texts = worked_results("47", ",")
        results = nodes(page, "definition")
        self.assertEqual([result[0] for result in results], RESULT_CAPTIONS)
        self.assertEqual([result[2] for result in results], ["Результат расчёта"] * 7)
        told = "; ".join(f"{caption} {text}" for caption, text in zip(RESULT_CAPTIONS, texts))
        status = [node for node in accessibility_tree(page) if node[0] == "status"]
        self.assertEqual(status[0][4].get("live"), "polite")
        self.assertEqual(page.evaluate("document.querySelector('[role=status]').textContent").strip(), told)
        page.calculate("47")  # the same results are told again
        self.assertEqual(page.evaluate("document.querySelector('[role=status]').textContent").strip(), told)

    def test_the_warning_is_an_alert_when_it_shows(self):
        page = self.open_page()
        page.calculate("0")
        alerts = nodes(page, "alert")
        self.assertEqual(len(alerts), 1)
        self.assertEqual(page.evaluate("document.querySelector('[role=alert]').textContent"), WARNING)

    def test_the_error_box_is_a_modal_dialog_named_quarvel_with_its_message(self):
        page = self.open_page()
        page.enter("abc")
        page.choose(CALCULATE)
        page.settle()
        dialogs = nodes(page, "alertdialog")
        self.assertEqual(len(dialogs), 1)
        name, _, description, properties = dialogs[0]
        self.assertEqual(name, "Quarvel")
        self.assertEqual(description, "«abc» не является правильным числом")
        self.assertTrue(properties.get("modal"))
        button = nodes(page, "button")
        self.assertEqual(button[0][0], "OK")
        self.assertTrue(button[0][3].get("focused"))
        # behind the modal box, the form is out of screen readers' reach
        self.assertEqual(nodes(page, "textbox"), [])
        page.press_ok()
        self.assertEqual(nodes(page, "alertdialog"), [])


class PageOutOfOrder(PageTestCase):
    """A page whose HTML has the form's elements in another order (the reverse of reading order):
    the program puts them in reading order, moving the others round the focused entry, which has the
    focus and its text selected once the program runs."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="quarvel-site-")
        shutil.copytree(SITE, cls.folder, dirs_exist_ok=True)
        path = os.path.join(cls.folder, "index.html")
        with open(path, encoding="utf-8") as file:
            html = file.read()
        start = html.index('<div id="client-1" class="client">') + len('<div id="client-1" class="client">')
        element = re.compile(r'<(\w+) id="[^"]*"[^>]*>(?:[^<]*</\1>)?')
        elements, at = [], start
        while match := element.match(html, at):
            elements.append(match.group(0))
            at = match.end()
        assert html.startswith("</div>", at) and len(elements) > 20, "the form's elements were not found"
        html = html[:start] + "".join(reversed(elements)) + html[at:]
        with open(path, "w", encoding="utf-8") as file:
            file.write(html)
        super().setUpClass()
        cls.site.stop()
        cls.site = Site(cls.folder)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder)

    def test_the_program_puts_them_in_reading_order_round_the_focused_entry(self):
        page = self.open_page()
        self.assertEqual(reading(page), reading_order())
        self.assertEqual(page.evaluate("document.activeElement.tagName"), "INPUT")
        self.assertEqual(page.evaluate("(() => { const e = document.activeElement;"
                                       " return e.value.slice(e.selectionStart, e.selectionEnd); })()"), "0")


if __name__ == "__main__":
    main()
