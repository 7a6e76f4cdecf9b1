# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Sourced by the scripts that build third-party code from Debian's own source
# packages (scripts/windows-qt.sh, scripts/linux-qt.sh).
#
# debian_source WORK PACKAGE...: unpacks the source packages into WORK.
# It goes through a private apt configuration: the machine's Debian entries
# as deb-src, with lists and downloads in WORK/apt, so the machine's own
# sources and lists stay as they are.
debian_source() {
    local work=$1
    shift
    local apt_dir="$work/apt"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/cache" "$apt_dir/sources.list.d"
    : > "$apt_dir/sources.list"
    local list sources
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian.*\)$/deb-src \1/p' "$list" >> "$apt_dir/sources.list"
    done
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
            "$sources" > "$apt_dir/sources.list.d/$(basename "$sources")"
    done
    local apt_options=(
        -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
        -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists"
        -o "Dir::Cache=$apt_dir/cache"
        -o "Dir::Cache::archives=$apt_dir/archives"
        -o "APT::Sandbox::User=$(id -un)"
    )
    apt-get "${apt_options[@]}" update
    # A mirror may carry a security update's binaries but not its source: then
    # the release's own source of the same package.
    local package release
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    for package in "$@"; do
        (cd "$work" && apt-get "${apt_options[@]}" source "$package") ||
            { [ -n "$release" ] && (cd "$work" && apt-get "${apt_options[@]}" source "$package/$release"); }
    done
}
