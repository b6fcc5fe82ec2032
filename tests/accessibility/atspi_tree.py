#!/usr/bin/python3
"""Prints the accessible tree of one running application, as a screen reader reads it over AT-SPI.

Usage: atspi_tree.py PID [SECONDS]
       atspi_tree.py --events PID SECONDS
       atspi_tree.py --keys PID NAME TEXT
Waits up to SECONDS (default 20) for the application of that process id on the accessibility bus,
then prints one JSON object: {"nodes": [...]}, each node {"path", "role", "name", "description",
"states", "actions", "text", "value", "attributes", "extents", "hits"} in tree order (path: child indexes from the application
down; extents: [x, y, width, height] on the screen; hits: for nine points spread over the extents,
the path of the deepest element the window reports there, i.e. what a tap there would reach).
With --events it prints "ready" once it listens, then for SECONDS (or until its standard input
closes) one JSON line per text or property change the application sends: {"type", "detail1", "detail2", "data", "role", "name"} (data: what the
event carries, e.g. the inserted text of object:text-changed:insert).
With --keys it puts the keys in the password field named NAME (its action) and types TEXT on the
keyboard, then Backspace.
"""
import json
import sys
import time

import pyatspi


def find_app(pid, seconds):
    end = time.time() + seconds
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that left the bus while we looked
                pass
        if time.time() > end:
            raise SystemExit(f"no application of process {pid} on the accessibility bus")
        time.sleep(0.2)


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None
    except Exception:
        return None


def value_of(node):
    """What the Value interface offers: its text where the bridge has one, else the number."""
    try:
        v = node.queryValue()
    except Exception:
        return None
    for read in (lambda: v.get_text(), lambda: v.text, lambda: v.currentValue):
        try:
            got = read()
            if got is not None:
                return str(got)
        except Exception:
            pass
    return None


def attributes_of(node):
    try:
        return list(node.getAttributes())
    except Exception:
        return []


def extents_of(node):
    try:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return [e.x, e.y, e.width, e.height]
    except Exception:
        return None


def path_of(node):
    path = []
    while node is not None and node.getRoleName() != "application":
        index = node.getIndexInParent()
        if index < 0:
            return None
        path.insert(0, index)
        node = node.parent
    return path


def hit_at(window, x, y):
    """The path of the deepest element the window finds at (x, y) on the screen, or None."""
    try:
        node = window.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        # A bridge may answer with a direct child only: go down while a deeper element answers.
        for _ in range(60):
            if node is None:
                return None
            deeper = node.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
            if deeper is None or path_of(deeper) == path_of(node):
                break
            node = deeper
        return path_of(node)
    except Exception:
        return None


def hits_of(window, extents):
    """What the window finds at nine points spread over extents (the centre among them)."""
    if window is None or extents is None or extents[2] <= 0 or extents[3] <= 0:
        return []
    x, y, w, h = extents
    return [hit_at(window, x + int(w * fx), y + int(h * fy)) for fy in (0.5, 0.15, 0.85) for fx in (0.5, 0.15, 0.85)]


def walk(node, path, out, depth=0, window=None):
    if node is None or depth > 60:
        return
    try:
        states = [pyatspi.stateToString(s) for s in node.getState().getStates()]
    except Exception:
        states = []
    try:
        action = node.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        actions = []
    except Exception:
        actions = []
    extents = extents_of(node) if path else None
    out.append({
        "path": path,
        "role": node.getRoleName(),
        "name": node.name or "",
        "description": node.description or "",
        "states": states,
        "actions": actions,
        "text": text_of(node),
        "value": value_of(node),
        "attributes": attributes_of(node),
        "extents": extents,
        "hits": hits_of(window, extents) if len(path) > 1 and "showing" in states else [],
    })
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        walk(child, path + [i], out, depth + 1, node if len(path) == 1 else window)


def listen(pid, seconds):
    """Prints the application's text and property change events for `seconds`."""
    from gi.repository import GLib

    find_app(pid, 20)

    def on_event(event):
        try:
            source = event.source
            role, name = source.getRoleName(), source.name or ""
        except Exception:
            role, name = "", ""
        line = {"type": event.type, "detail1": event.detail1, "detail2": event.detail2,
                "data": "" if event.any_data is None else str(event.any_data), "role": role, "name": name}
        sys.stdout.write(json.dumps(line, ensure_ascii=False) + "\n")
        sys.stdout.flush()

    kinds = ["object:text-changed", "object:property-change", "object:text-attributes-changed",
             "object:value-changed"]
    pyatspi.Registry.registerEventListener(on_event, *kinds)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    # It stops sooner when its standard input closes.
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP,
                      lambda *_: (sys.stdin.buffer.read1(1 << 16) != b"") or pyatspi.Registry.stop() or False)
    sys.stdout.write("ready\n")
    sys.stdout.flush()
    pyatspi.Registry.start()


def press(pid, name, text):
    """Puts the keys in the password field named `name` (its first action), types `text`, then Backspace."""
    app = find_app(pid, 20)
    found = []
    def look(node, depth=0):
        if node is None or depth > 60 or found:
            return
        if node.name == name and node.getRoleName() == "password text":
            found.append(node)
            return
        for i in range(node.childCount):
            look(node.getChildAtIndex(i), depth + 1)
    look(app)
    if not found:
        raise SystemExit(f"no password field named {name}")
    action = found[0].queryAction()
    action.doAction(0)
    time.sleep(0.5)
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
    time.sleep(0.3)
    pyatspi.Registry.generateKeyboardEvent(0xff08, None, pyatspi.KEY_SYM)   # BackSpace
    time.sleep(0.3)


def main():
    if sys.argv[1] == "--keys":
        press(int(sys.argv[2]), sys.argv[3], sys.argv[4])
        return
    if sys.argv[1] == "--events":
        listen(int(sys.argv[2]), float(sys.argv[3]))
        return
    pid = int(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20
    app = find_app(pid, seconds)
    nodes = []
    walk(app, [], nodes)
    json.dump({"nodes": nodes}, sys.stdout, ensure_ascii=False)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
