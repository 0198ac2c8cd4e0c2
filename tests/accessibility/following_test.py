#!/usr/bin/python3
"""What a screen reader follows beyond the keyboard's focus, as it follows a GTK 3 window: a list dropped
with a click, its rows showing and the item highlighted in it focused as the pointer or the keys move
(and the same in a list dropped from the keyboard); the entry's selection, told when it changes and
read with the characters' places; and a hint, a tool tip among the application's windows while it
shows. Each highlight the bus tells of is checked on the screen's pixels too: what FLTK draws."""

import subprocess
import unittest

from quarvel_on_bus import Events, ProgramOnBus, extents, one, pump, require_module, run, states, text_of, wait_until

NOTES = ['N4', 'R1R210010k121', 'R1R3100151', 'N5', 'N6']
HIGHLIGHT = (0, 0, 128)  # the navy the menu bar and its lists draw a highlighted item on
FACE = (212, 208, 200)  # the menu's face, which they draw the others on


def pixels(x, y, w, h):
    """The screen's pixels in the rectangle, row by row, each an (r, g, b)."""
    raw = subprocess.run(['import', '-window', 'root', '-crop', '%dx%d+%d+%d' % (w, h, x, y), '-depth', '8',
                          'rgb:-'], capture_output=True, check=True).stdout
    return [[tuple(raw[(row * w + col) * 3:(row * w + col) * 3 + 3]) for col in range(w)] for row in range(h)]


def highlighted(obj):
    """Whether OBJ is drawn highlighted: on navy rather than on the menu's face."""
    x, y, w, h = extents(obj)
    drawn = [p for row in pixels(x, y, w, h) for p in row]
    return drawn.count(HIGHLIGHT) > drawn.count(FACE)


def middle(obj):
    x, y, w, h = extents(obj)
    return x + min(w // 2, 30), y + h // 2


def point_at(x, y):
    run('xdotool', 'mousemove', '--sync', str(x), str(y))


class Following(ProgramOnBus):
    def setUp(self):
        super().setUp()
        run('xdotool', 'windowactivate', '--sync', self.program.window)
        self.notes = [one(self.about, 'menu item', self.layout[n]['Caption']) for n in NOTES]
        self.events = Events('focus:', 'object:state-changed:focused', 'object:state-changed:showing',
                             'object:text-selection-changed', 'object:text-caret-moved',
                             'object:children-changed')
        self.addCleanup(self.events.close)

    def key(self, *keys):
        run('xdotool', 'key', '--delay', '100', *keys)

    def focused_on(self, obj, what):
        """Waits for the focus given to OBJ, and for it to be drawn highlighted."""
        self.events.wait_for_focus(obj.getRoleName(), obj.name)
        self.assertTrue(wait_until(lambda: highlighted(obj), 3), '%s has the focus but is not drawn highlighted' % what)

    def pointer_on_then_off(self, note):
        """Rests the pointer on NOTE, then below the list: the row, then the bar's item, focused."""
        point_at(*middle(note))
        self.focused_on(note, 'the row under the pointer')
        self.events.seen.clear()
        x, y, w, h = extents(self.notes[-1])
        point_at(x + w // 2, y + 3 * h)
        self.focused_on(self.about, 'the bar once the pointer left the list')

    def rows_show(self, shown):
        return wait_until(lambda: all(('showing' in states(n)) == shown for n in self.notes), 3)

    def drawn_rows(self):
        return [i for i, note in enumerate(self.notes) if highlighted(note)]

    # ---- A list dropped with a click ----

    def test_a_list_dropped_with_a_click_is_followed(self):
        point_at(*middle(self.about))
        run('xdotool', 'click', '1')
        self.assertTrue(self.rows_show(True), 'the notes of the list a click dropped do not show')
        self.focused_on(self.about, 'the clicked item')
        self.assertEqual(self.drawn_rows(), [])

        # the pointer on a row, Down and Up along the rows, Up from the first back to the bar
        point_at(*middle(self.notes[2]))
        self.focused_on(self.notes[2], 'the row under the pointer')
        self.events.seen.clear()
        self.key('Down')
        self.focused_on(self.notes[3], 'the row below after Down')
        self.key('Up', 'Up', 'Up')
        self.focused_on(self.notes[0], 'the first row after Up')
        self.events.seen.clear()
        self.key('Up')
        self.focused_on(self.about, 'the bar after Up from the first row')
        self.assertTrue(wait_until(lambda: self.drawn_rows() == [], 3), 'a row stays drawn highlighted')
        self.assertTrue(self.rows_show(True), 'the list went with Up')

        # off the list no row is highlighted, and the list stays
        self.pointer_on_then_off(self.notes[4])
        self.assertTrue(wait_until(lambda: self.drawn_rows() == [], 3), 'a row stays drawn highlighted')

        # along the bar the list goes, and Escape closes it all
        self.events.seen.clear()
        self.key('Left')
        self.focused_on(self.exit, 'the item to the left')
        self.assertTrue(self.rows_show(False), 'the notes still show beside another item')
        self.key('Escape')
        self.events.wait_for_focus('entry')
        self.assertEqual(self.program.windows(), [self.program.window], 'the program shows another window')

    def test_the_pointer_in_a_list_dropped_from_the_keyboard(self):
        self.key('F10', 'Left', 'Down')
        self.focused_on(self.notes[0], 'the first row from the keyboard')
        self.pointer_on_then_off(self.notes[3])
        self.assertTrue(self.rows_show(True), 'the list went when the pointer left it')
        self.key('Down')
        self.focused_on(self.notes[0], 'the first row after Down')
        self.key('Escape', 'Escape')
        self.events.wait_for_focus('entry')
        self.assertTrue(self.rows_show(False), 'the notes still show after Escape')

    # ---- The entry's selection ----

    def selection_events(self):
        return [e for e in self.events.seen if e[0] == 'object:text-selection-changed']

    def test_the_selection_is_told_and_read(self):
        text = self.entry.queryText()
        run('xdotool', 'type', '--delay', '50', '1500')
        self.assertTrue(wait_until(lambda: text_of(self.entry) == '1500', 3))
        self.assertEqual(text.getNSelections(), 0)
        pump(0.5)  # what typing told
        self.events.seen.clear()
        self.key('Home', 'End')
        self.events.wait_for(lambda e: e[0] == 'object:text-caret-moved', 3, 'the caret moved', count=2)
        self.assertEqual(self.selection_events(), [], 'Home and End moved the caret only')

        self.key('Left', 'shift+Home')
        self.events.wait_for(lambda e: e[0] == 'object:text-selection-changed', 3, 'the selection told')
        self.assertEqual(text.getNSelections(), 1)
        self.assertEqual(text.getSelection(0), (0, 3))
        # where the bus says the selection is, FLTK draws it
        x, y, w, h = text.getRangeExtents(0, 3, 0)
        row = pixels(x - 1, y, w + 2, 1)[0]
        self.assertEqual(len(set(row[1:-1])), 1, 'the selection is not one colour from end to end: %s' % row)
        self.assertNotEqual(row[0], row[1], 'the selection is drawn further left than its extents')
        self.assertNotEqual(row[-1], row[-2], 'the selection is drawn further right than its extents')

        # a click takes the selection away; the next only moves the caret
        self.events.seen.clear()
        cx, cy, cw, ch = text.getCharacterExtents(1, 0)
        point_at(cx + 1, cy + ch // 2)
        run('xdotool', 'click', '1')
        self.events.wait_for(lambda e: e[0] == 'object:text-selection-changed', 3, 'the selection gone')
        self.assertEqual(text.getNSelections(), 0)
        self.events.seen.clear()
        cx, cy, cw, ch = text.getCharacterExtents(3, 0)
        point_at(cx + 1, cy + ch // 2)
        run('xdotool', 'click', '1')
        self.events.wait_for(lambda e: e[0] == 'object:text-caret-moved' and e[3] == 3, 3, 'the caret moved')
        self.assertEqual(self.selection_events(), [], 'a click that only moves the caret told of a selection')

    def test_characters_have_their_places(self):
        run('xdotool', 'type', '--delay', '50', '47,5')
        self.assertTrue(wait_until(lambda: text_of(self.entry) == '47,5', 3))
        text = self.entry.queryText()
        box = extents(self.entry)
        places = [text.getCharacterExtents(i, 0) for i in range(4)]
        for i, (x, y, w, h) in enumerate(places):
            self.assertTrue(box[0] <= x and x + w <= box[0] + box[2] and box[1] <= y and y + h <= box[1] + box[3],
                            'character %d at %s lies outside the entry at %s' % (i, (x, y, w, h), box))
            self.assertGreater(w, 0)
            self.assertEqual(text.getOffsetAtPoint(x + w // 2, y + h // 2, 0), i, 'the character at %d' % i)
        self.assertEqual([p[0] for p in places], sorted(p[0] for p in places))
        self.assertEqual(text.getRangeExtents(0, 4, 0)[2], places[3][0] + places[3][2] - places[0][0])
        # past the text, and off it, nothing
        self.assertEqual(text.getCharacterExtents(4, 0)[2:], (0, 0))
        self.assertEqual(text.getOffsetAtPoint(box[0] + box[2] - 2, places[0][1] + 1, 0), -1)
        self.assertEqual(text.getOffsetAtPoint(places[0][0] + 1, box[1] + box[3] + 5, 0), -1)

    # ---- A hint ----

    def tool_tips(self):
        children = [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]
        return [c for c in children if c is not None and c.getRoleName() == 'tool tip']

    def test_a_hint_is_a_tool_tip_while_it_shows(self):
        # from off the window, so that the entry's hint shows anew
        point_at(5, 5)
        point_at(*middle(self.entry))
        tips = wait_until(self.tool_tips, 5)
        self.assertTrue(tips, 'no tool tip on the bus while the entry shows its hint')
        tip = tips[0]
        hint = self.layout['Edit1']['Hint']
        self.assertEqual((tip.name, text_of(tip)), (hint, hint))
        self.assertLessEqual({'showing', 'visible'}, states(tip))
        x, y, w, h = extents(tip)
        px, py = middle(self.entry)
        self.assertTrue(x <= px + 1 and y > py and w > 0 and h > 0, 'the tool tip at %s is not under the pointer at %s'
                        % ((x, y, w, h), (px, py)))
        self.events.wait_for(lambda e: e[0] == 'object:state-changed:showing' and e[1:] == ('tool tip', hint, 1), 3,
                             'the tool tip shown')
        # it goes by itself after a while, and with it from the tree
        self.assertTrue(wait_until(lambda: not self.tool_tips(), 5), 'the tool tip stays on the bus')
        self.events.wait_for(lambda e: e[0] == 'object:children-changed:remove', 3, 'the tool tip leaving the tree')


if __name__ == '__main__':
    require_module()
    unittest.main(verbosity=2)
