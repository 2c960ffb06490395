#!/usr/bin/env bash
# The steps of a CI run, for .ci/run to source. Each step runs whatever the others did, its
# output kept in a log of its own below the folder that logs names: a step runs in turn, its
# output shown as it comes, or beside the others (tools/jobs.sh), its output shown when it ends.
# report_steps waits for those beside, then ends the run with each step's time and the
# processors' time it took (figures, never checks), the whole run's time, and the list of the
# steps that failed, each with its log, and fails where one did. A step's status is its last
# command's, the status of its pipeline's first command where that failed.
set -o pipefail
timings=() failures=() steps=0
# shellcheck source=tools/jobs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/jobs.sh"
# shellcheck disable=SC2154 # logs is the sourcing script's
jobs_logs=$logs

# Runs a command, and writes to the file given, on one line, the seconds it took and the
# processors' seconds it and its children took.
timed() {
    local file=$1 TIMEFORMAT='%0R %U %S'
    shift
    { time "$@" 2>&3; } 3>&2 2>"$file"
}
# Adds a step's line to the report, from its time file, and its failure where it failed.
record() {
    local status=$1 log=$2
    shift 2
    timings+=("$(awk -v step="$*" '{ printf "%4d s %8.1f s  %s", $1, $2 + $3, step }' "$log.time")")
    [ "$status" -eq 0 ] || failures+=("$log $*")
}

# step COMMAND [ARGUMENT...]
step() {
    local log=$logs/step-$((++steps)).log status=0
    timed "$log.time" "$@" 2>&1 | tee "$log" || status=$?
    record "$status" "$log" "$@"
}

# step_beside COMMAND [ARGUMENT...]: sets beside to the step's name, for steps_beside_wait.
step_beside() {
    beside="step-$((++steps))"
    printf '%s\n' "$*" >"$logs/$beside.command"
    job_start "$beside" timed "$logs/$beside.log.time" "$@"
}

# steps_beside_wait [NAME...]: waits until the steps beside the others that are named have ended
# (every one, where none is named), and those that end meanwhile.
# shellcheck disable=SC2120 # .ci/run names the steps it waits for
steps_beside_wait() {
    local command wanted=("$@")
    while [ ${#job_pids[@]} -gt 0 ]; do
        if [ $# -gt 0 ]; then
            local left=0 name
            for name in "${wanted[@]}"; do
                [[ " ${job_names[*]} " != *" $name "* ]] || left=$((left + 1))
            done
            [ "$left" -gt 0 ] || return 0
        fi
        job_wait_next || return 1
        command=$(cat "$logs/$job_ended.command")
        printf '\n==== beside the others, %s (status %s):\n' "$command" "$job_status"
        cat "$(job_log "$job_ended")"
        # shellcheck disable=SC2086 # the command's words, as the report shows them
        record "$job_status" "$(job_log "$job_ended")" $command
    done
}

report_steps() {
    # shellcheck disable=SC2119 # every step left
    steps_beside_wait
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
