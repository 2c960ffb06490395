#!/usr/bin/env bash
# The steps of a CI run, for .ci/run to source. Each step runs whatever the others did, its
# output shown and kept in a log of its own below the folder that logs names; report_steps ends
# the run with each step's time and the processors' time it took (figures, never checks), and
# the list of the steps that failed, each with its log, and fails where one did. A step runs
# where a failure does not end the shell, so each one's status is its last command's, the
# status of its pipeline's first command where that failed.
set -o pipefail
timings=() failures=() steps=0

# Sets cpu to the processors' time, in hundredths of a second, that this shell's finished
# children took (in this shell itself: a subshell's children are its own).
children_time() {
    # shellcheck disable=SC2154 # logs is the sourcing script's
    times >"$logs/times"
    local user system
    { read -r _ && read -r user system; } <"$logs/times"
    cpu=$(($(hundredths "$user") + $(hundredths "$system")))
}
# A time as times prints it, such as 1m2.345s, in hundredths of a second.
hundredths() {
    local minutes=${1%%m*} seconds=${1#*m}
    seconds=${seconds%s}
    echo $((10#$minutes * 6000 + 10#${seconds%.*} * 100 + 10#${seconds#*.} / 10))
}

# step COMMAND [ARGUMENT...]
step() {
    local started=$SECONDS took log=$logs/step-$((++steps)).log status=0
    children_time
    took=$cpu
    "$@" 2>&1 | tee "$log" || status=$?
    children_time
    took=$((cpu - took))
    timings+=("$(printf '%4d s %6d.%d s  %s' $((SECONDS - started)) $((took / 100)) \
        $((took % 100 / 10)) "$*")")
    [ "$status" -eq 0 ] || failures+=("$log $*")
}

report_steps() {
    printf '%s\n' "The steps' times, and the processors' time each took, on $(nproc) cores:" \
        "${timings[@]/#/  }" "  $SECONDS s in all"
    if [ ${#failures[@]} -gt 0 ]; then
        local failure
        for failure in "${failures[@]}"; do
            printf '\n==== FAIL: %s; its log:\n' "${failure#* }"
            cat "${failure%% *}"
        done
        printf '\nFAIL: %s of %s steps:\n' "${#failures[@]}" "$steps"
        printf '  %s\n' "${failures[@]#* }"
        exit 1
    fi
    echo "all $steps steps passed"
}
