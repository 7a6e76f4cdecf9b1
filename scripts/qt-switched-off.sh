# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Sourced by scripts/windows-qt.sh and scripts/linux-qt.sh: the Qt features
# that neither the program, the checker nor their tests use, switched off in
# both static builds (the Linux one keeps back a few that its platform needs).
switched_off=(
    # No image-format plugins, and no image formats in Qt Gui but PNG and
    # XPM: the program makes its icon at build time and loads no image.
    imageformatplugin imageformat_bmp imageformat_ppm imageformat_xbm image_heuristic_mask
    image_text imageio_text_loading movie picture pdf raster_64bit raster_fp
    # Text: the program's labels are plain text. (The rich-text parser
    # stays, for the tooltip that wraps a cut question or answer.)
    cssparser textodfwriter textmarkdownreader textmarkdownwriter undocommand
    undostack undogroup
    # The desktop's services that the window never asks for.
    sessionmanager systemtrayicon desktopservices whatsthis
    # Qt Core.
    mimetype mimetype_database sharedmemory systemsemaphore filesystemwatcher translation future
    gestures commandlineparser timezone datetimeparser jalalicalendar hijricalendar
    islamiccivilcalendar xmlstream xmlstreamreader xmlstreamwriter sha3_fast
    # Models beyond what the Vista style draws, completers, Qt Test's model tester.
    proxymodel stringlistmodel filesystemmodel listwidget treewidget tablewidget columnview
    datawidgetmapper completer itemmodeltester
    # Widgets and styles the window does not have. (Tooltips stay: a cut
    # question or answer is offered whole in one.)
    style_fusion style_stylesheet effects commandlinkbutton datetimeedit calendarwidget
    textbrowser syntaxhighlighter splashscreen splitter formlayout lcdnumber contextmenu toolbox
    mdiarea statusbar dial scroller graphicsview graphicseffect statustip
    keysequenceedit colordialog filedialog fontdialog progressdialog errormessage wizard
    fontcombobox
)
