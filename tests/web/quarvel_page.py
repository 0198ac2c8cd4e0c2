"""The site as the page's tests meet it: served on 127.0.0.1 (scripts/serve_site.py) and opened in
a fresh headless Chromium (chromium.py), typed into and clicked as a person does.

The site's folder comes from QUARVEL_SITE (CTest sets it to the build's site/). The results a page
must show are those of the table of worked examples every build reads (tests/support).
"""
import os
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))

from chromium import Browser, DevToolsError  # noqa: E402
from serve_site import Site  # noqa: E402

SITE = os.environ.get("QUARVEL_SITE", os.path.join(HERE, "..", "..", "build-web", "site"))
WORKED_EXAMPLES = os.path.join(HERE, "..", "support", "worked-examples.txt")

CTRL, SHIFT, ALT = 2, 8, 1  # the DevTools protocol's modifier bits

# The form's texts that the tests look for.
CALCULATE = "Рассчитать!"
EXIT = "Выход из программы"
ABOUT = "О программе"
WARNING = "Пожалуйста, проверьте вводимое сопротивление!"
ENTRY_CAPTION = "Сопротивление резисторов R1 и R3 (при условии R1 = R3), кОм"
RESULT_CAPTIONS = ["Сопротивление резистора R2, кОм", "Сопротивление резистора R4, кОм",
                   "Сопротивление резистора R5, кОм", "Ёмкость конденсатора С1, нФ",
                   "Ёмкость конденсатора С2, мкФ", "Ёмкость конденсатора С3, мкФ",
                   "Ёмкость конденсатора С4, мкФ"]


def worked_results(entry, separator):
    """The seven texts the table says `entry` shows, with `separator` for the point."""
    with open(WORKED_EXAMPLES, encoding="utf-8") as table:
        for line in table:
            words = line.split()
            if len(words) == 9 and words[0] == "results" and words[1] == entry:
                return [text.replace(".", separator) for text in words[2:]]
    raise KeyError(entry)


class QuarvelPage:
    """One tab with the site open and the program running in it."""

    def __init__(self, page, address):
        self.page = page
        self.address = address

    def __getattr__(self, name):
        return getattr(self.page, name)

    def open(self, timeout=30):
        self.page.navigate(self.address)
        self.wait_running(timeout)
        return self

    def wait_running(self, timeout=30):
        self.page.wait_until("performance.getEntriesByName('quarvel-running').length > 0", timeout)

    # ---- what the page shows ----
    def entry_text(self):
        return self.evaluate("document.querySelector('input').value")

    def results(self):
        return self.evaluate("Array.from(document.querySelectorAll('[role=definition]'), e => e.textContent)")

    def shows(self, selector):
        """Whether the element is drawn: in the page and not hidden."""
        return self.evaluate(f"(() => {{ const e = document.querySelector({selector!r});"
                             " return !!e && e.getClientRects().length > 0; })()")

    def warning_shown(self):
        return self.shows("[role=alert]")

    def focused(self):
        """What has the keyboard: the element's id, and an entry's selection."""
        return self.evaluate("(() => { const e = document.activeElement;"
                             " return [e.id, e.selectionStart ?? null, e.selectionEnd ?? null]; })()")

    def error_box(self):
        """The open error box's title and message, or None."""
        return self.evaluate("(() => { const d = document.querySelector('dialog[open]'); if (!d) return null;"
                             " return [d.querySelector('.errorbox-title').textContent,"
                             " d.querySelector('.errorbox-message').textContent]; })()")

    def item(self, caption):
        """The selector of the menu item with that caption."""
        item_id = self.evaluate(
            "Array.from(document.querySelectorAll('[role=menuitem]'))"
            f".find(e => e.textContent === {caption!r}).id")
        return "#" + item_id

    # ---- what a person does ----
    def click_on(self, selector):
        self.click(*self.center(selector))

    def choose(self, caption):
        self.click_on(self.item(caption))

    def enter(self, text):
        """Replaces the entry's text as a person does: the box focused, its text selected, typed."""
        self.click_on("input")
        self.key("a", "KeyA", 65, modifiers=CTRL)
        if text:
            self.type_text(text)
        else:
            self.key("Delete", "Delete", 46)

    def calculate(self, text):
        self.enter(text)
        self.choose(CALCULATE)
        self.settle()

    def settle(self):
        """Lets the page's queued work and a frame go by."""
        self.evaluate("new Promise(done => requestAnimationFrame(() => setTimeout(done, 0)))", await_promise=True)

    def press_ok(self):
        self.key("Enter", "Enter", 13, text="\r")
        self.settle()


def accessibility_tree(page):
    """The page's accessibility tree as Chromium gives it to screen readers (its Accessibility
    domain): (role, name, value, description, properties, depth) for each node that is not ignored,
    in the tree's order, without the text boxes inside a text."""
    page.send("Accessibility.enable")
    nodes = page.send("Accessibility.getFullAXTree")["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}
    tree = []

    def walk(node, depth):
        role = node.get("role", {}).get("value", "")
        if role == "InlineTextBox":
            return
        if not node.get("ignored"):
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            tree.append((role, node.get("name", {}).get("value", ""), node.get("value", {}).get("value", ""),
                         node.get("description", {}).get("value", ""), properties, depth))
            depth += 1
        for child in node.get("childIds", []):
            walk(by_id[child], depth)

    walk(nodes[0], 0)
    return tree


def accessibility_tree_text(page):
    """The tree as text, a node a line: role, "name", its value and description, and the states
    screen readers tell (focused, expanded, modal, live)."""
    told = ("focused", "expanded", "hasPopup", "modal", "live", "invalid")
    lines = []
    for role, name, value, description, properties, depth in accessibility_tree(page):
        line = "  " * depth + role + (f" \"{name}\"" if name else "")
        if value:
            line += f" value \"{value}\""
        if description:
            line += f" description \"{description}\""
        line += "".join(f" {key}={properties[key]}" for key in told if properties.get(key) not in (None, False, "false"))
        lines.append(line)
    return "\n".join(lines) + "\n"


class PageTestCase(unittest.TestCase):
    """A test class with the site served and one Chromium for its tests; each test opens its own
    pages, and fails on anything the page wrote to its console as an error."""

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(SITE, "index.html")):
            raise FileNotFoundError(f"no site in {SITE}: build it first (make web)")
        cls.site = Site(SITE)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.site.stop()

    def setUp(self):
        self.pages = []

    def tearDown(self):
        for page in self.pages:
            self.assertEqual(page.console_errors(), [], "the page's console has errors")
            self.browser.send("Target.closeTarget", targetId=page.target)

    def new_page(self, language="ru-RU", width=800, height=500, scale=1, mobile=False):
        page = self.browser.new_page(width, height, scale, mobile)
        page.set_language(language)
        quarvel = QuarvelPage(page, self.site.address)
        self.pages.append(quarvel)
        return quarvel

    def open_page(self, **options):
        return self.new_page(**options).open()


def wait(seconds):
    time.sleep(seconds)


def main():
    unittest.main(verbosity=2)


__all__ = ["PageTestCase", "QuarvelPage", "DevToolsError", "worked_results", "main", "wait", "accessibility_tree",
           "accessibility_tree_text", "CTRL", "SHIFT",
           "ALT", "CALCULATE", "EXIT", "ABOUT", "WARNING", "ENTRY_CAPTION", "RESULT_CAPTIONS"]
