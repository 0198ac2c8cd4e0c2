#!/usr/bin/python3
"""The page at device pixel ratios 1, 1.5, 2 and 3, and on a phone's 360-pixel-wide screen: the
form at its designed size in CSS pixels, each picture in the copy drawn for the ratio, and on the
phone the whole form in view without sideways scrolling, the entry opening the keyboard for
numbers."""
from quarvel_page import CALCULATE, PageTestCase, main, worked_results


class DevicePixelRatios(PageTestCase):
    def test_the_pictures_are_the_copies_drawn_for_the_ratio(self):
        for scale, suffix in ((1, ".png"), (1.5, "@1.5x.png"), (2, "@2x.png"), (3, "@3x.png")):
            with self.subTest(scale=scale):
                page = self.open_page(scale=scale)
                page.evaluate("Promise.all(Array.from(document.images, i => i.decode()))", await_promise=True)
                # each at its own size in CSS pixels, drawn in the copy for the ratio
                pictures = page.evaluate("Array.from(document.images, i => [i.currentSrc.split('/').pop(),"
                                         " i.naturalWidth, i.naturalHeight])")
                self.assertEqual(len(pictures), 4)
                for source, width, height in pictures:
                    self.assertTrue(source.endswith(suffix), source)
                    self.assertEqual([width, height], [315, 242] if source.startswith("schematic") else [16, 16])
                self.assertEqual(page.evaluate("document.querySelector('.form').getBoundingClientRect().width"), 668)
                page.calculate("47")
                self.assertEqual(page.results(), worked_results("47", ","))


class Phone(PageTestCase):
    def test_the_whole_form_is_in_view_on_a_360_pixel_screen(self):
        page = self.open_page(width=360, height=640, scale=3, mobile=True)
        view = page.evaluate("(() => { const f = document.querySelector('.form').getBoundingClientRect();"
                             " return [document.documentElement.scrollWidth, window.innerWidth,"
                             " f.left, f.right, visualViewport.scale]; })()")
        scroll_width, inner_width, left, right, scale = view
        self.assertLessEqual(scroll_width, inner_width)  # no sideways scrolling
        self.assertGreaterEqual(left, 0)
        self.assertLessEqual(right, inner_width)
        self.assertAlmostEqual(inner_width * scale, 360, delta=1)
        self.assertEqual(page.evaluate("document.querySelector('input').inputMode"), "decimal")
        # a tap on the entry, as a finger gives it (at the page's CSS pixels)
        x, y = page.center("input")
        page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        page.settle()
        page.key("a", "KeyA", 65, modifiers=2)
        page.type_text("47")
        page.choose(CALCULATE)
        page.settle()
        self.assertEqual(page.results(), worked_results("47", ","))


if __name__ == "__main__":
    main()
