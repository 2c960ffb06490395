#!/usr/bin/env bash
# The steps of a CI run, for .ci/run to source. Each step runs whatever the others did, its
# output shown and kept in a log of its own below the folder that logs names; report_steps ends
# the run with each step's time (a figure, never a check) and the list of the steps that failed,
# each with its log, and fails where one did. A step runs where a failure does not end the
# shell, so each one's status is its last command's, the status of its pipeline's first
# command where that failed.
set -o pipefail
timings=() failures=() steps=0

# step COMMAND [ARGUMENT...]
step() {
    # shellcheck disable=SC2154 # logs is the sourcing script's
    local started=$SECONDS log=$logs/step-$((++steps)).log status=0
    "$@" 2>&1 | tee "$log" || status=$?
    timings+=("$((SECONDS - started)) s  $*")
    [ "$status" -eq 0 ] || failures+=("$log $*")
}

report_steps() {
    printf '%s\n' "The steps' times, on $(nproc) cores:" "${timings[@]/#/  }"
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
