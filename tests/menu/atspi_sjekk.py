#!/usr/bin/python3
"""What a screen reader hears from the real program: starts it with Qt's
accessibility bridge on, reads the main menu, the pilot-name input box and
the checklist over AT-SPI, and fails when a control the pupil can reach by
the keyboard has no name. The way there is the pupil's: a click on the start
button, a name typed and Enter. On the way back it checks the keys under the
desktop named in XDG_CURRENT_DESKTOP, with the bridge on: Esc closes the
checklist; with every box ticked, Enter on a box opens the weather choice;
Esc closes that and, in the main menu, ends the program.

Run by atspi_sjekk.sh, which gives it an X server, a window manager and a
session bus. Usage: atspi_sjekk.py <path to svevelab>
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# Real start-up on a busy machine: generous deadlines, in seconds.
FRIST_OPPSTART = 300
FRIST_VINDU = 180

VINDUSROLLER = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW}
# The menu bar's menus and entries are read out whether or not they take
# the focus the way a button does.
MENYROLLER = {pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM}


def vent_paa(hva, frist, beskrivelse):
    slutt = time.monotonic() + frist
    while time.monotonic() < slutt:
        try:
            svar = hva()
        except Exception:  # the tree changes under us while windows open
            svar = None
        if svar:
            return svar
        time.sleep(0.2)
    raise SystemExit(f"FEIL: {beskrivelse} etter {frist} s")


def programmet(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def vindu(app, tittel):
    for barn in app:
        if barn is None or barn.getRole() not in VINDUSROLLER:
            continue
        if barn.name == tittel and barn.getState().contains(pyatspi.STATE_SHOWING):
            return barn
    return None


def kontroller(node, dybde=0):
    """Every control under node that is on the screen and takes the focus,
    and every menu and menu entry."""
    if dybde > 40:
        return
    for barn in node:
        if barn is None:
            continue
        tilstand = barn.getState()
        rolle = barn.getRole()
        naar_fokus = tilstand.contains(pyatspi.STATE_FOCUSABLE) and tilstand.contains(pyatspi.STATE_SHOWING)
        if rolle in MENYROLLER or (naar_fokus and rolle not in VINDUSROLLER):
            yield barn
        yield from kontroller(barn, dybde + 1)


def les_vindu(app, tittel, maa_ha):
    """Reads the window's controls; returns the faults found. `maa_ha` are
    (role, name) pairs the window must show, so an empty tree never passes."""
    v = vent_paa(lambda: vindu(app, tittel), FRIST_VINDU, f'fant ikke vinduet "{tittel}"')
    # The window's controls come onto the bus just after the window itself.
    time.sleep(0.5)
    feil = []
    funnet = []
    for k in kontroller(v):
        rolle = k.getRoleName()
        navn = (k.name or "").strip()
        funnet.append((k.getRole(), navn))
        print(f'  {tittel}: {rolle} "{navn}"')
        if not navn:
            feil.append(f'{tittel}: {rolle} uten navn')
    for rolle, navn in maa_ha:
        if not any(r == rolle and (navn is None or n == navn) for r, n in funnet):
            feil.append(f'{tittel}: mangler {pyatspi.Role(rolle).value_nick} "{navn or ""}" i treet')
    return v, feil


def xdotool(*argumenter):
    subprocess.run(["xdotool", *argumenter], check=True, timeout=FRIST_VINDU)


def klikk(kontroll):
    x, y, b, h = kontroll.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + b // 2), str(y + h // 2), "click", "1")


def aktiver(tittel):
    vindu_id = vent_paa(
        lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{tittel}$"],
                               capture_output=True, text=True, timeout=FRIST_VINDU).stdout.split(),
        FRIST_VINDU, f'X-vinduet "{tittel}" kom ikke')[0]
    xdotool("windowactivate", "--sync", vindu_id)


def main():
    if len(sys.argv) != 2:
        raise SystemExit("bruk: atspi_sjekk.py <svevelab>")
    miljo = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                 QT_ACCESSIBILITY="1")
    with tempfile.TemporaryDirectory() as hjem:
        # The program's settings and scores stay in a home of this run's own.
        for variabel in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            miljo.pop(variabel, None)
        miljo["HOME"] = hjem
        # A home without settings takes its written standard from the locale;
        # the titles looked for here are the Bokmål ones, whatever the
        # machine's locale is.
        miljo["LC_ALL"] = "C.UTF-8"
        prosess = subprocess.Popen([sys.argv[1]], env=miljo)
        try:
            feil = kjor(prosess)
        finally:
            if prosess.poll() is None:
                prosess.kill()
                prosess.wait()
    if feil:
        print("\n".join(["FEIL:"] + feil))
        return 1
    print("OK: ingen kontroll uten navn i hovedmenyen, pilotnavnboksen og sjekklisten; "
          f"Esc og Enter virker under {os.environ.get('XDG_CURRENT_DESKTOP', '(intet skrivebord)')}")
    return 0


def kjor(prosess):
    app = vent_paa(lambda: programmet(prosess.pid), FRIST_OPPSTART,
                   "programmet kom ikke på tilgjengelighetsbussen")
    feil = []

    meny, f = les_vindu(app, "Ballongferd", [(pyatspi.ROLE_PUSH_BUTTON, "Starte på flytur"),
                                              (pyatspi.ROLE_PUSH_BUTTON, "Avslutt"),
                                              (pyatspi.ROLE_MENU_ITEM, "Fil")])
    feil += f
    start = next((k for k in kontroller(meny) if k.name == "Starte på flytur"), None)
    if start is None:
        return feil + ["fant ikke knappen \"Starte på flytur\""]
    aktiver("Ballongferd")
    klikk(start)

    _, f = les_vindu(app, "Pilot-data", [(pyatspi.ROLE_PUSH_BUTTON, "OK"), (pyatspi.ROLE_PUSH_BUTTON, "Avbryt"),
                                         (pyatspi.ROLE_TEXT, None)])
    feil += f
    aktiver("Pilot-data")
    xdotool("type", "--delay", "50", "Kari")
    xdotool("key", "Return")

    _, f = les_vindu(app, "Sjekkliste", [(pyatspi.ROLE_CHECK_BOX, None), (pyatspi.ROLE_PUSH_BUTTON, "OK"),
                                         (pyatspi.ROLE_PUSH_BUTTON, "Avbryt")])
    feil += f
    # Esc is the checklist's "Avbryt"; the start button opens it again.
    aktiver("Sjekkliste")
    xdotool("key", "Escape")
    vent_paa(lambda: vindu(app, "Sjekkliste") is None, FRIST_VINDU, "Esc lukket ikke sjekklisten")
    aktiver("Ballongferd")
    klikk(start)
    aktiver("Pilot-data")
    xdotool("type", "--delay", "50", "Kari")
    xdotool("key", "Return")

    # Every box ticked by the mouse leaves the focus on the last box; Enter
    # there is the checklist's "OK" under every desktop, so the weather
    # choice opens, and its Esc ("Avbryt") closes it.
    liste = vent_paa(lambda: vindu(app, "Sjekkliste"), FRIST_VINDU, "sjekklisten kom ikke igjen")
    aktiver("Sjekkliste")
    for boks in [k for k in kontroller(liste) if k.getRole() == pyatspi.ROLE_CHECK_BOX]:
        if not boks.getState().contains(pyatspi.STATE_CHECKED):
            klikk(boks)
    xdotool("key", "Return")
    vent_paa(lambda: vindu(app, "Valg av værsituasjon"), FRIST_VINDU,
             "Enter i sjekklisten åpnet ikke værvalget")
    aktiver("Valg av værsituasjon")
    xdotool("key", "Escape")
    vent_paa(lambda: vindu(app, "Valg av værsituasjon") is None, FRIST_VINDU, "Esc lukket ikke værvalget")

    aktiver("Ballongferd")
    xdotool("key", "Escape")
    try:
        status = prosess.wait(timeout=FRIST_VINDU)
    except subprocess.TimeoutExpired:
        return feil + ["programmet endte ikke ved Esc i hovedmenyen"]
    if status != 0:
        feil.append(f"programmet endte med status {status}")
    return feil


if __name__ == "__main__":
    sys.exit(main())
