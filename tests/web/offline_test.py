#!/usr/bin/python3
"""Offline and installable, nothing kept and nothing sent: after a first visit the page works with
the network gone; Chromium reports no installability error; no cookie and no storage but the
service worker's copy of the site's own files; no request outside the site; and a
Content-Security-Policy that allows only the site's own files."""
import json

from quarvel_page import SITE, PageTestCase, Site, main, worked_results


class Offline(PageTestCase):
    def test_after_the_first_visit_the_page_works_with_the_network_gone(self):
        site = Site(SITE)  # a server of this test's own, which it stops
        page = self.new_page()
        page.address = site.address
        page.open()
        version = page.evaluate("navigator.serviceWorker.ready.then(() => caches.keys())", await_promise=True)
        self.assertEqual(len(version), 1)
        self.assertTrue(version[0].startswith("quarvel-"))
        page.wait_until("navigator.serviceWorker.controller !== null")
        site.stop()
        page.reload()
        page.wait_running()
        page.calculate("47")
        self.assertEqual(page.results(), worked_results("47", ","))
        self.assertIn("schematic", page.evaluate("document.querySelector('img.image').currentSrc"))
        self.assertTrue(page.evaluate("document.querySelector('img.image').complete"))


class Installable(PageTestCase):
    def test_chromium_reports_no_installability_error(self):
        page = self.open_page()
        page.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
        self.assertEqual(page.send("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = page.send("Page.getAppManifest")
        self.assertEqual(manifest.get("errors"), [])
        data = json.loads(manifest["data"])
        self.assertEqual((data["name"], data["short_name"], data["display"], data["lang"]),
                         ("Quarvel", "Quarvel", "standalone", "ru"))
        self.assertEqual(sorted(icon["sizes"] for icon in data["icons"]), ["192x192", "512x512"])


class NothingKeptNothingSent(PageTestCase):
    def test_no_cookie_no_storage_and_no_request_outside_the_site(self):
        page = self.open_page()
        page.calculate("47")
        page.enter("abc")
        page.choose("Рассчитать!")
        page.settle()
        page.press_ok()
        page.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True)
        kept = page.evaluate("(async () => [document.cookie, localStorage.length, sessionStorage.length,"
                             " (await indexedDB.databases()).length, (await caches.keys()).length])()",
                             await_promise=True)
        self.assertEqual(kept, ["", 0, 0, 0, 1])
        self.assertEqual(page.send("Network.getCookies")["cookies"], [])
        origin = self.site.address.rstrip("/")
        requested = [r["request"]["url"] for r in page.events("Network.requestWillBeSent")]
        self.assertTrue(requested)
        self.assertEqual([url for url in requested if not url.startswith(origin + "/")], [])

    def test_only_the_sites_own_files_run(self):
        page = self.open_page()
        policy = page.evaluate("document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", policy)
        self.assertNotIn("unsafe-inline", policy)
        # an inline script and eval are refused; their refusals are the console's only errors
        page.evaluate("document.head.append(Object.assign(document.createElement('script'),"
                      " {textContent: 'window.inlineRan = true'}))")
        page.evaluate("setTimeout('window.evalRan = true')")
        page.settle()
        self.assertEqual(page.evaluate("[window.inlineRan, window.evalRan]"), [None, None])
        refusals = page.console_errors()
        self.assertEqual(len(refusals), 2)
        self.assertTrue(all("Content Security Policy" in refusal for refusal in refusals))
        page.browser.events = [e for e in page.browser.events if e["method"] != "Log.entryAdded"
                               and e["method"] != "Runtime.consoleAPICalled"]


if __name__ == "__main__":
    main()
