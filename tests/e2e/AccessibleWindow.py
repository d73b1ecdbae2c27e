#!/usr/bin/python3
# Reads the running window over the accessibility bus as a screen reader does: lists its
# accessible objects, checks the names and descriptions of the edits and buttons and the chart's
# name, presses Calculate and waits for the chart's description to read the curves, then presses
# Close.
# Usage: AccessibleWindow.py PID TITLE
import sys
import time

import pyatspi

# Names and hints as the window gives them.
EDITS = {
    "Source longitude": "Enter source longitude, -180 to 180, west positive, east negative",
    "Source latitude": "Enter source latitude, -90 to 90, north positive, south negative",
    "Destination longitude": "Enter destination longitude, -180 to 180, west positive, east negative",
    "Destination latitude": "Enter destination latitude, -90 to 90, north positive, south negative",
    "Solar flux": "Enter the Solar Flux",
    "Month": "Enter the Month, 1 to 12",
    "Distance": "Path distance, km",
    "Azimuth from source": "Great circle azimuth, true, from source toward destination",
    "Azimuth from destination": "Great circle azimuth, true, from destination toward source",
    "Hops": "Number of hops in the path",
}
BUTTONS = {"Calculate": "Click to begin calculations", "Close": "Click to exit the program"}
CHART = "MUF and LUF chart"

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)
        print(f"a11y: FAIL {message}", file=sys.stderr)


# probe's answer once it has one; after seconds without, the failure, which ends the run
# unless it may go on.
def wait_for(what, seconds, probe, go_on=False):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # the application may still be registering on the bus
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            if not go_on:
                sys.exit(f"a11y: FAIL {what} within {seconds} s")
            check(False, f"{what} within {seconds} s")
            return None
        time.sleep(0.2)


def find_window(pid, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            for window in app:
                if window is not None and window.name == title:
                    return window
    return None


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def list_objects(window, when):
    print(f"a11y: the window's accessible objects {when}:")
    for node in descendants(window):
        node.clear_cache()
        print(f"  {node.getRoleName():<12} {node.name!r:28} {node.description!r}")


# Labels speak their captions, some of which the edits share ("Distance"): look past them.
def controls(window):
    found = {}
    for node in descendants(window):
        if node.getRole() != pyatspi.ROLE_LABEL:
            found.setdefault(node.name, []).append(node)
    return found


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else 0)


def chart_description(chart):
    chart.clear_cache()
    return chart.description


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    window = wait_for(f"no window '{title}' of process {pid} on the accessibility bus", 30,
                      lambda: find_window(pid, title))
    # Qt adds the children as the window shows: wait for the last of them. What is still missing
    # then shows in the list.
    wanted = set(EDITS) | set(BUTTONS) | {CHART}
    wait_for("not every control on the bus", 20, lambda: wanted <= set(controls(window)), go_on=True)
    list_objects(window, "before Calculate")

    named = controls(window)
    expected = [(name, hint, pyatspi.ROLE_TEXT) for name, hint in EDITS.items()]
    expected += [(name, hint, pyatspi.ROLE_PUSH_BUTTON) for name, hint in BUTTONS.items()]
    for name, hint, role in expected:
        nodes = named.get(name, [])
        check(len(nodes) == 1, f"{len(nodes)} controls named {name!r}")
        if nodes:
            check(nodes[0].description == hint, f"{name!r} is described as {nodes[0].description!r}")
            check(nodes[0].getRole() == role, f"{name!r} has the role {nodes[0].getRoleName()!r}")
    charts = named.get(CHART, [])
    check(len(charts) == 1, f"{len(charts)} controls named {CHART!r}")
    if failures:
        return 1
    chart = charts[0]
    check(chart.getRole() == pyatspi.ROLE_CHART, f"the chart has the role {chart.getRoleName()!r}")
    before = chart_description(chart)
    check("Calculate" in before, f"before Calculate the chart is described as {before!r}")

    press(named["Calculate"][0])
    after = wait_for("no curves in words after Calculate", 20,
                     lambda: chart_description(chart).startswith("MUF from") and chart_description(chart))
    list_objects(window, "after Calculate")
    print(f"a11y: chart before Calculate: {before!r}")
    print(f"a11y: chart after Calculate: {after!r}")

    press(named["Close"][0])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
