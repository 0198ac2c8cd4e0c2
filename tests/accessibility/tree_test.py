#!/usr/bin/python3
"""The window as a screen reader reads it: roles, names, texts, descriptions, relations, states and
each object's place on the screen, at the design's density and at twice it. Names and places come
from the window's layout file."""

import unittest

from quarvel_on_bus import (Quarvel, Events, descendants, extents, labelled_by, layout, one, require_module,
                            result_labels, run, states, text_of)

CAPTIONS = ['Label%d' % i for i in range(1, 9)]
NOTES = ['N4', 'R1R210010k121', 'R1R3100151', 'N5', 'N6']


def window_geometry(window):
    """The X window's place and size on the screen, as xwininfo reports them."""
    info = dict(line.strip().split(':', 1) for line in run('xwininfo', '-id', window).splitlines() if ':' in line)
    return tuple(int(info[k]) for k in ('Absolute upper-left X', 'Absolute upper-left Y', 'Width', 'Height'))


class Tree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.layout = layout()

    def label(self, frame, name):
        """The object showing the layout's label NAME: the one whose text is its caption."""
        caption = self.layout[name]['Caption']
        found = [o for o in descendants(frame, 'label') if o.name == caption]
        self.assertEqual(len(found), 1, 'labels named %r' % caption)
        return found[0]

    def test_the_window_as_it_opens(self):
        events = Events('focus:', 'object:state-changed:focused', 'window:activate')
        with Quarvel() as program:
            program.wait_for_window()
            app = program.application()
            self.assertEqual(app.name, 'Quarvel')
            frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
            window = ('frame', self.layout['Quarvel']['Caption'])
            self.assertEqual([(f.getRoleName(), f.name) for f in frames], [window],
                             'the application holds the main window alone')
            frame = frames[0]

            # The menu bar: its three items in order, the two commands with an action, the notes in a menu.
            bar = one(frame, 'menu bar')
            items = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
            self.assertEqual([(i.getRoleName(), i.name) for i in items],
                             [('menu item', self.layout['N1']['Caption']), ('menu item', self.layout['N2']['Caption']),
                              ('menu', self.layout['N3']['Caption'])])
            for item in items[:2]:
                action = item.queryAction()
                self.assertEqual([action.getName(i) for i in range(action.nActions)], ['click'], item.name)
            about = items[2]
            self.assertIn('expandable', states(about))
            notes = [about.getChildAtIndex(i) for i in range(about.childCount)]
            self.assertEqual([(n.getRoleName(), n.name) for n in notes],
                             [('menu item', self.layout[n]['Caption']) for n in NOTES])
            for note in notes:
                self.assertNotIn('showing', states(note), 'a note of the closed menu shows: %s' % note.name)

            # The entry box: named by its caption, described by its hint, editable and focused.
            entry = one(frame, 'entry')
            self.assertEqual(entry.name, self.layout['Label1']['Caption'])
            self.assertEqual(entry.description, self.layout['Edit1']['Hint'])
            self.assertEqual(text_of(entry), self.layout['Edit1']['Text'])
            self.assertLessEqual({'editable', 'focusable', 'focused', 'single line', 'showing'}, states(entry))
            self.assertEqual([o.name for o in labelled_by(entry)], [self.layout['Label1']['Caption']])
            events.wait_for_focus('entry')
            events.wait_for(lambda e: e[0] == 'window:activate' and e[1] == 'frame', 5, 'the window activated')

            # The captions, the results (empty, each labelled by the caption of its row), the warning.
            for name in CAPTIONS:
                caption = self.label(frame, name)
                self.assertEqual(text_of(caption), self.layout[name]['Caption'])
                self.assertEqual(caption.description, self.layout[name]['Hint'])
            results = result_labels(frame, self.layout)
            for result, caption in zip(results, CAPTIONS[1:]):
                self.assertEqual(text_of(result), '')
                self.assertEqual(result.description, self.layout['Label9']['Hint'])
                self.assertEqual([o.name for o in labelled_by(result)], [self.layout[caption]['Caption']])
            warning = one(frame, 'notification')
            self.assertEqual(warning.name, self.layout['Label16']['Caption'])
            self.assertTrue({'showing', 'visible'}.isdisjoint(states(warning)), 'the hidden warning shows')

            picture = one(frame, 'image')
            self.assertEqual(picture.name, self.layout['Image1']['Hint'])
            self.assertEqual(picture.description, self.layout['Image1']['Hint'])
            events.close()

    def test_places_at_each_density(self):
        for scale in (1, 2):
            with self.subTest(scale=scale), Quarvel(env={'QUARVEL_SCALE': str(scale)}) as program:
                window = program.wait_for_window()
                frame = one(program.application(), 'frame')
                self.assertEqual(extents(frame), window_geometry(window), 'the frame is not where its window is')
                left, top, width, height = extents(frame)

                entry = one(frame, 'entry')
                picture = one(frame, 'image')
                caption = self.label(frame, 'Label1')
                placed = {'Edit1': entry, 'Image1': picture, 'Label1': caption, 'Label2': self.label(frame, 'Label2'),
                          'Label8': self.label(frame, 'Label8'), 'Label9': result_labels(frame, self.layout)[0],
                          'Label15': result_labels(frame, self.layout)[-1]}
                for name, obj in placed.items():
                    x, y, w, h = extents(obj)
                    self.assertTrue(left <= x and x + w <= left + width and top <= y and y + h <= top + height,
                                    '%s at %s lies outside the window at %s' % (name, (x, y, w, h), extents(frame)))
                    # every control keeps its designed distance from the caption of the entry row
                    design, origin = self.layout[name], self.layout['Label1']
                    self.assertAlmostEqual(x - extents(caption)[0], (design['Left'] - origin['Left']) * scale,
                                           delta=1, msg='%s across' % name)
                    self.assertAlmostEqual(y - extents(caption)[1], (design['Top'] - origin['Top']) * scale,
                                           delta=1, msg='%s down' % name)
                for name, obj in (('Edit1', entry), ('Image1', picture)):
                    design = self.layout[name]
                    self.assertEqual(extents(obj)[2:], (design['Width'] * scale, design['Height'] * scale),
                                     '%s size' % name)


if __name__ == '__main__':
    require_module()
    unittest.main(verbosity=2)
