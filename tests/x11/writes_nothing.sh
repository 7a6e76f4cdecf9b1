#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# A whole test, from start to "Выход", under strace: the program opens no
# file for writing and creates, renames or removes none outside Qt's own
# runtime and cache folders, opens the question file for reading only, and
# leaves it as it was.
#
# usage: writes_nothing.sh PROGRAM QUESTION_FILE

source "$(dirname "$0")/xsession.sh" "$@"

QUESTIONS=${2:?usage: $0 PROGRAM QUESTION_FILE}
cp -- "$QUESTIONS" "$WORKDIR/Query.txt" || fail "cannot copy $QUESTIONS"
# Writable, so that nothing but the program's own care keeps it unchanged.
chmod 0644 "$WORKDIR/Query.txt"
before=$(stat -c '%s %Y %i' "$WORKDIR/Query.txt")
sum_before=$(sha256sum <"$WORKDIR/Query.txt")

# Qt's folders are ours to name, so that the trace can tell them apart.
export HOME=$SCRATCH/home XDG_CACHE_HOME=$SCRATCH/cache XDG_CONFIG_HOME=$SCRATCH/config
mkdir -p "$HOME"
ALLOWED=("$XDG_RUNTIME_DIR/" "$XDG_CACHE_HOME/")
TRACE=$SCRATCH/trace

start_x
# LeakSanitizer cannot work under ptrace; in a sanitizer build the other
# runs of the program check for leaks.
start_app ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o "$TRACE" \
    -e trace=open,openat,openat2,creat,truncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,rmdir,link,linkat,symlink,symlinkat,mknod,mknodat,chmod,fchmodat,chown,lchown,fchownat,utime,utimes,utimensat,setxattr,lsetxattr,removexattr,lremovexattr

win=$(wait_visible_window '^Тестирование$' 20) \
    || fail "the main window did not appear within 20 s"
# A stopped strace lets its tracee go on: the program itself, strace's one
# child, is stopped by its own id too.
program_pid=$(ps -o pid= --ppid "$APP_PID" | tr -d ' ')
[[ $program_pid =~ ^[0-9]+$ ]] || fail "cannot tell the program's process under strace"
EXTRA_PIDS+=("$program_pid")
# The whole test, to its result.
press_on_to_result "$win" 1
click_in_window "$win" 568 412
wait_app_exit 10000 || fail "the program still runs 10 s after Выход was clicked"
(( APP_STATUS == 0 )) || fail "exit status is $APP_STATUS, expected 0"
[[ -s $TRACE ]] || fail "strace wrote no trace"

allowed() {
    local prefix
    for prefix in "${ALLOWED[@]}"; do
        [[ $1 == "$prefix"* ]] && return 0
    done
    return 1
}

# Paths in the trace are as the program passed them; relative ones are
# relative to its folder. A call that failed changed nothing.
absolute() { [[ $1 == /* ]] && echo "$1" || echo "$WORKDIR/$1"; }

question_opens=0
bad=()
while IFS= read -r line; do
    # A call that another thread interrupted is split in two; its first
    # half has the arguments, and it counts as having succeeded.
    if [[ $line =~ ^[0-9]+\ +([a-z0-9]+)\((.*)\ \<unfinished\ \.\.\.\>$ ]]; then
        call=${BASH_REMATCH[1]} args=${BASH_REMATCH[2]} result=0
    elif [[ $line =~ ^[0-9]+\ +([a-z0-9]+)\((.*)\)\ +=\ +(-?[0-9]+) ]]; then
        call=${BASH_REMATCH[1]} args=${BASH_REMATCH[2]} result=${BASH_REMATCH[3]}
    else
        continue
    fi
    # Every path the call names, in order.
    paths=()
    rest=$args
    while [[ $rest =~ \"(([^\"\\]|\\.)*)\"(.*) ]]; do
        paths+=("$(absolute "${BASH_REMATCH[1]}")")
        rest=${BASH_REMATCH[3]}
    done
    (( ${#paths[@]} )) || continue
    case $call in
        open|openat|openat2)
            if [[ ${paths[0]} == "$WORKDIR/Query.txt" ]]; then
                ((++question_opens))
                [[ $args == *O_RDONLY* && ! $args =~ O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND ]] \
                    || bad+=("the question file opened for more than reading: $line")
                continue
            fi
            [[ $args =~ O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND ]] || continue
            (( result >= 0 )) || continue
            # Devices are no files: /dev/null, the terminal, shared memory.
            [[ ${paths[0]} == /dev/* && ${paths[0]} != /dev/shm/* ]] && continue
            ;;
        *) (( result >= 0 )) || continue ;;
    esac
    for path in "${paths[@]}"; do
        allowed "$path" || bad+=("$line")
    done
done <"$TRACE"

log "$(wc -l <"$TRACE") traced calls, the question file opened $question_opens time(s)"
(( question_opens >= 1 )) || fail "the trace shows no opening of Query.txt"
if (( ${#bad[@]} )); then
    printf 'written outside Qt'"'"'s folders: %s\n' "${bad[@]}" >&2
    fail "${#bad[@]} call(s) wrote outside Qt's runtime and cache folders"
fi
[[ $(stat -c '%s %Y %i' "$WORKDIR/Query.txt") == "$before" && $(sha256sum <"$WORKDIR/Query.txt") == "$sum_before" ]] \
    || fail "Query.txt changed during the run"
log "PASS"
