"""What the accessibility tests share: the running program, its objects on the accessibility bus,
the window's layout file and the table of worked examples.

Run with Debian's /usr/bin/python3 (python3-pyatspi), inside tests/support/with-atspi. CTest gives
the paths in the environment: QUARVEL_EXECUTABLE, QUARVEL_LAYOUT, QUARVEL_WORKED_EXAMPLES and
QUARVEL_ACCESS_MODULE (empty when the build has no accessibility module). Run by hand, they default
to the source tree's files and the program in build/, its module beside it.
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
os.environ.setdefault('QUARVEL_EXECUTABLE', os.path.join(SOURCE, 'build', 'bin', 'quarvel'))
os.environ.setdefault('QUARVEL_LAYOUT', os.path.join(SOURCE, 'ui', 'QuarvelUnit1.dfm'))
os.environ.setdefault('QUARVEL_WORKED_EXAMPLES', os.path.join(SOURCE, 'tests', 'support', 'worked-examples.txt'))
# where the program looks for its module: lib/<multiarch>/quarvel beside its bin folder
os.environ.setdefault('QUARVEL_ACCESS_MODULE', ''.join(glob.glob(os.path.join(
    os.path.dirname(os.environ['QUARVEL_EXECUTABLE']), '..', 'lib', '*', 'quarvel', 'quarvel-access.so'))[:1]))

TITLE = 'Quarvel'
# What a screen reader's bridge brings into a program; none of it may be there while accessibility is off.
ACCESSIBILITY_LIBRARIES = ('libatk-1.0', 'libatk-bridge', 'libatspi', 'libdbus-1', 'libglib-2.0', 'libgobject-2.0',
                           'libgio-2.0')
# A test that cannot pass without the module says so and is counted as skipped (CTest SKIP_RETURN_CODE).
SKIPPED = 77
CLICK = 0  # the one action of a menu item or a button


def require_module():
    """Ends the test as skipped, with the reason, when this build has no accessibility module."""
    if not os.environ.get('QUARVEL_ACCESS_MODULE'):
        print('this build has no accessibility module (CMake target quarvel_access): nothing of the program is on '
              'the accessibility bus to test', file=sys.stderr)
        sys.exit(SKIPPED)


def pump(seconds):
    """Lets pyatspi take the events that came in, for SECONDS."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_until(condition, seconds=5.0):
    """Polls CONDITION, pumping events, until it holds or SECONDS passed; its last value."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        pump(0.05)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def end(process):
    """Asks PROCESS to end, and makes it if it does not within a few seconds."""
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def set_status(name, on):
    """Sets org.a11y.Status.NAME (IsEnabled, ScreenReaderEnabled) on the session bus, as an assistive
    technology does."""
    subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
                    'org.freedesktop.DBus.Properties.Set', 'string:org.a11y.Status', 'string:' + name,
                    'variant:boolean:' + ('true' if on else 'false')], check=True, capture_output=True)


class Quarvel:
    """The built program, started as its own process on the test's desktop; ended on leaving a with block.

    LC_ALL=ru_RU.UTF-8 unless ENV says otherwise: the program's own language, with a decimal comma."""

    def __init__(self, env=None, locale='ru_RU.UTF-8'):
        self.env = dict(os.environ, LC_ALL=locale)
        self.env.pop('QUARVEL_SCALE', None)
        for name, value in (env or {}).items():
            if value is None:
                self.env.pop(name, None)
            else:
                self.env[name] = value
        self.stderr = tempfile.TemporaryFile(mode='w+')
        self.process = None
        self.window = None

    def __enter__(self):
        self.process = subprocess.Popen([os.environ['QUARVEL_EXECUTABLE']], env=self.env, stderr=self.stderr)
        return self

    def __exit__(self, *error):
        end(self.process)
        self.stderr.close()

    @property
    def pid(self):
        return self.process.pid

    def wait_for_window(self, seconds=10):
        """The X window of the main window, once it is shown; the test fails without one."""
        found = wait_until(lambda: self.windows(), seconds)
        assert found, 'the program showed no window titled %s within %d s' % (TITLE, seconds)
        self.window = found[0]
        # the window's first frame, after which the program starts watching for accessibility
        pump(0.5)
        return self.window

    def windows(self):
        return run('xdotool', 'search', '--all', '--pid', str(self.pid), '--name', '^%s$' % TITLE).split()

    def shows_windows(self, count, seconds=3):
        """Whether the program comes to show COUNT windows within SECONDS (a search while a window
        goes away can miss them all)."""
        return wait_until(lambda: len(self.windows()) == count, seconds)

    def error_text(self):
        """What the program wrote to its standard error."""
        self.stderr.seek(0)
        return self.stderr.read()

    def own_lines(self):
        """The program's own reports on standard error ("quarvel: ..."), which no test here expects."""
        return [line for line in self.error_text().splitlines() if line.startswith('quarvel: ')]

    def libraries(self):
        """The accessibility libraries mapped into the program's memory."""
        with open('/proc/%d/maps' % self.pid) as maps:
            paths = {line.split()[-1] for line in maps if '/' in line}
        return sorted(os.path.basename(p) for p in paths if os.path.basename(p).startswith(ACCESSIBILITY_LIBRARIES))

    def threads(self):
        return len(os.listdir('/proc/%d/task' % self.pid))

    def wakeups(self, seconds):
        """How often the program woke up in SECONDS at rest (its voluntary context switches)."""
        def switches():
            with open('/proc/%d/status' % self.pid) as status:
                return int(re.search(r'^voluntary_ctxt_switches:\s*(\d+)', status.read(), re.M).group(1))
        before = switches()
        time.sleep(seconds)
        return switches() - before

    def wait_for_exit(self, seconds=10):
        """The program's exit status; the test fails when it still runs after SECONDS."""
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError('the program still runs %d s after it was asked to end' % seconds)

    def application(self, seconds=10):
        """The program's application object on the accessibility bus; the test fails without it."""
        app = wait_until(lambda: self.on_bus(), seconds)
        assert app is not None, (
            'the program (pid %d) did not appear on the accessibility bus within %d s; it said:\n%s'
            % (self.pid, seconds, self.error_text()))
        return app

    def on_bus(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                pass  # an application that went away meanwhile
        return None


def descendants(root, role, name=None):
    """Every object under ROOT with the pyatspi role name ROLE (and NAME, when given), in tree order."""
    return pyatspi.findAllDescendants(
        root, lambda o: o.getRoleName() == role and (name is None or o.name == name))


def one(root, role, name=None):
    found = descendants(root, role, name)
    assert len(found) == 1, 'expected one %s%s, found %d: %s' % (
        role, '' if name is None else ' %r' % name, len(found), [o.name for o in found])
    return found[0]


def text_of(obj):
    return obj.queryText().getText(0, -1)


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def extents(obj):
    return tuple(obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))


def labelled_by(obj):
    """The objects OBJ names as its labels."""
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i) for i in range(relation.getNTargets())]
    return []


def result_labels(frame, objects):
    """The seven result labels, row by row: those labelled by the captions Label2 .. Label8 of the
    layout OBJECTS. The test fails when a row has none."""
    by_caption = {}
    for label in descendants(frame, 'label'):
        for target in labelled_by(label):
            by_caption[target.name] = label
    rows = [objects['Label%d' % i]['Caption'] for i in range(2, 9)]
    missing = [r for r in rows if r not in by_caption]
    assert not missing, 'rows without a result label labelled by their caption: %s' % missing
    return [by_caption[r] for r in rows]


class ProgramOnBus(unittest.TestCase):
    """A test on the program started anew, with the objects it drives found on the bus."""

    @classmethod
    def setUpClass(cls):
        cls.layout = layout()

    def setUp(self):
        self.program = Quarvel()
        self.program.__enter__()
        self.addCleanup(self.program.__exit__, None, None, None)
        self.addCleanup(lambda: self.assertEqual(self.program.own_lines(), [], 'the program reported'))
        self.program.wait_for_window()
        self.app = self.program.application()
        self.frame = one(self.app, 'frame')
        self.entry = one(self.frame, 'entry')
        self.warning = one(self.frame, 'notification')
        bar = one(self.frame, 'menu bar')
        self.calculate = one(bar, 'menu item', self.layout['N1']['Caption'])
        self.exit = one(bar, 'menu item', self.layout['N2']['Caption'])
        self.about = one(bar, 'menu')

    def results(self):
        """The texts of the seven result labels, row by row."""
        return [text_of(label) for label in result_labels(self.frame, self.layout)]

    def error_box(self):
        """The error box while it is open: a second child of the application, a dialog or an alert."""
        boxes = [c for c in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                 if c is not None and c.getRoleName() in ('alert', 'dialog')]
        return boxes[0] if boxes else None


class Events:
    """Records the events of TYPES from the bus, each as (type, source role, source name, detail1)."""

    def __init__(self, *types):
        self.seen = []
        self.types = types
        for t in types:
            pyatspi.Registry.registerEventListener(self._record, t)

    def _record(self, event):
        try:
            source = (event.source.getRoleName(), event.source.name)
        except Exception:
            source = ('?', '?')
        self.seen.append((event.type, source[0], source[1], event.detail1))

    def wait_for(self, test, seconds=5, what='the event', count=1):
        """The events that pass TEST, once COUNT of them came; the test fails if they do not in time."""
        def matching():
            return [e for e in self.seen if test(e)]
        assert wait_until(lambda: len(matching()) >= count, seconds), (
            'no %s within %d s (%d wanted, %d came); the events seen: %s'
            % (what, seconds, count, len(matching()), self.seen))
        return matching()

    def wait_for_focus(self, role, name=None, seconds=5):
        """The focus given to the object of ROLE (and NAME): a focus event, or its focused state set."""
        return self.wait_for(lambda e: e[1] == role and (name is None or e[2] == name) and
                             (e[0].startswith('focus') or e[0].endswith(':focused') and e[3] == 1),
                             seconds, 'focus on the %s%s' % (role, '' if name is None else ' ' + name))

    def close(self):
        for t in self.types:
            pyatspi.Registry.deregisterEventListener(self._record, t)


def layout():
    """The window's layout file: each object's properties by its name, strings as text."""
    objects, stack = {}, []
    with open(os.environ['QUARVEL_LAYOUT'], encoding='utf-8') as f:
        for line in f:
            stripped = line.strip()
            started = re.match(r'object (\w+): \w+', stripped)
            if started:
                stack.append(started.group(1))
                objects[stack[-1]] = {}
            elif stripped == 'end' and stack:
                stack.pop()
            else:
                value = re.match(r"(\w+) = ('(?:[^']|'')*'|-?\d+)$", stripped)
                if value and stack:
                    text = value.group(2)
                    objects[stack[-1]][value.group(1)] = (text[1:-1].replace("''", "'") if text.startswith("'")
                                                         else int(text))
    return objects


def worked_examples(separator=','):
    """The table's entries with their seven result texts, the numbers with SEPARATOR for the point."""
    examples = []
    with open(os.environ['QUARVEL_WORKED_EXAMPLES'], encoding='utf-8') as f:
        for line in f:
            fields = line.split()
            if fields and fields[0] == 'results':
                examples.append((fields[1].replace('.', separator), [r.replace('.', separator) for r in fields[2:]]))
    return examples


def worked_example(entry, separator=','):
    """The seven result texts of ENTRY in the table."""
    return dict(worked_examples(separator))[entry.replace('.', separator)]


def refused_entries(separator=','):
    """The table's entries that the range test refuses, with SEPARATOR for the point."""
    with open(os.environ['QUARVEL_WORKED_EXAMPLES'], encoding='utf-8') as f:
        return [line.split()[1].replace('.', separator) for line in f if line.startswith('refused ')]
