# What a screen reader hears of the running program, read from the desktop's accessibility bus
# (AT-SPI), as a reader reads it: started by reader-test.sh inside its own session bus.
#   reader-check.py PROGRAM FOLDER
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

program, folder = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def app_named(name):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def walk(acc):
    yield acc
    if acc.getRoleName() in ("list", "table"):
        return  # the entries of a list: not needed here
    for child in acc:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for acc in walk(root):
        if acc.getRoleName() == role and (name is None or acc.name == name):
            return acc
    return None


def states(acc):
    return acc.getState()


# The first objects that get the focus, in order, heard as the program starts.
focused = []


def on_focus(event):
    if event.detail1 == 1:
        focused.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
run = subprocess.Popen([program], cwd=folder)
started = time.time()


def heard_enough():
    # The start's first focus events, or at most a few seconds.
    waited = time.time() - started
    if (len(focused) >= 2 and waited > 1) or waited > 5:
        pyatspi.Registry.stop()
        return False
    return True


GLib.timeout_add(100, heard_enough)
pyatspi.Registry.start()

app = app_named("quorvix")
if app is None:
    run.kill()
    sys.exit("FAIL: the program is not on the accessibility bus")
try:
    check(focused != [], "no focus event came")
    if focused:
        check(focused[0][1] != "", "the first focus went to an unnamed object: %s" % (focused,))
    frames = [w for w in app if w is not None and w.getRoleName() == "frame"]
    main = [w for w in frames if w.name == "Quorvix - Beta Version"]
    check(main != [], "no frame 'Quorvix - Beta Version': %s" % [(w.getRoleName(), w.name) for w in app])
    check(not any(w.getRoleName() == "filler" for w in app), "a window is a filler")
    main = main[0] if main else app
    files = find(main, "list", "Files")
    check(files is not None and not states(files).contains(pyatspi.STATE_MULTISELECTABLE),
          "the Single page's file list says it is multi-selectable")
    # Its rows: one list item for each file, named by the file.
    if files is not None:
        rows = [files[i] for i in range(files.childCount)]
        check([(r.getRoleName(), r.name) for r in rows] == [("list item", "apple.txt"), ("list item", "berry.txt")],
              "the file list's rows: %s" % [(r.getRoleName(), r.name) for r in rows])
    for name in ("Drive", "Filter"):
        box = find(main, "combo box", name)
        check(box is not None, "no combo box '%s'" % name)
        if box is None:
            continue
        # Its value: its text, and the selected entry of its list.
        value = box.queryText().getText(0, -1)
        check(value != "" and value != name, "combo box '%s' has the value %r" % (name, value))
        entries = box[0]
        chosen = [entries[i].name for i in range(entries.childCount)
                  if entries[i].getState().contains(pyatspi.STATE_SELECTED)]
        check(chosen == [value], "combo box '%s' lists %s as chosen, its value is %r" % (name, chosen, value))
    # The Group page, from its toolbar button as a reader presses it.
    group = find(main, "push button", "Group page")
    check(group is not None, "no button 'Group page'")
    if group is not None:
        group.queryAction().doAction(0)
        time.sleep(0.5)
        files = find(main, "list", "Files")
        check(files is not None and states(files).contains(pyatspi.STATE_MULTISELECTABLE),
              "the Group page's file list does not say it is multi-selectable")
        # "All" selects every file, and the list says which rows are selected.
        every = find(main, "push button", "All")
        check(every is not None, "no button 'All'")
        if files is not None and every is not None:
            every.queryAction().doAction(0)
            time.sleep(0.5)
            names = [files[i].name for i in range(files.childCount)
                     if files[i].getState().contains(pyatspi.STATE_SELECTED)]
            check(names == ["apple.txt", "berry.txt"], "selected after 'All': %s" % names)
            rows = list(files.queryTable().getSelectedRows())
            check(rows == [0, 1], "the table's selected rows after 'All': %s" % rows)
        for name in ("Suffix after name", "Suffix after number"):
            field = find(main, "text", name)
            check(field is not None, "no field '%s'" % name)
        # A field that is disabled takes no focus, and says so.
        texts = [t for t in walk(main) if t.getRoleName() == "text"]
        for t in texts:
            s = states(t)
            if not s.contains(pyatspi.STATE_ENABLED):
                check(not s.contains(pyatspi.STATE_FOCUSABLE), "disabled '%s' says focusable" % t.name)
        check(any(not states(t).contains(pyatspi.STATE_ENABLED) for t in texts),
              "no disabled field on the Group page")
    # The About window: a dialog whose links are links that take the focus.
    about = find(main, "push button", "About")
    if about is not None:
        # The About window is modal: the press answers only when it closes, so its answer is
        # not waited for long.
        Atspi.set_timeout(300, 2000)
        try:
            about.queryAction().doAction(0)
        except Exception:
            pass
        Atspi.set_timeout(-1, -1)
        for _ in range(30):
            dialog = [w for w in app if w is not None and w.getRoleName() == "dialog"]
            if dialog:
                break
            time.sleep(0.1)
        check(dialog and dialog[0].name == "About", "no dialog 'About'")
        if dialog:
            links = [a for a in walk(dialog[0]) if a.getRoleName() == "link"]
            check(len(links) == 2, "links: %s" % [a.name for a in links])
            for link in links:
                check(states(link).contains(pyatspi.STATE_FOCUSABLE), "link %s not focusable" % link.name)
finally:
    run.kill()
    run.wait()

for f in failures:
    print("FAIL:", f)
print("reader: %d checks failed; first focus: %s" % (len(failures), focused[:2]))
sys.exit(1 if failures else 0)
