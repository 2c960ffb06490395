#!/usr/bin/env bash
# The steps of a CI run, for .ci/run to source: each is a job of tools/jobs.sh, with a log of its
# own below the folder that logs names, shown whole when it ends, whatever another did.
#   step NAME COMMAND [ARGUMENT...]  starts a step, at most steps_at_once at a time: where that
#                                    many run, it first waits for one of them to end
#   steps_wait [NAME...]             waits until the steps named have ended (every one, where
#                                    none is named)
#   report_steps                     waits for every step, then ends the run with each step's
#                                    time and the processors' time it took (figures, never
#                                    checks), the whole run's time, and the list of the steps
#                                    that failed, and fails where one did
# A step's status is its command's.
timings=() failures=() steps_ended=()
# shellcheck source=tools/jobs.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tools/jobs.sh"
# shellcheck disable=SC2154 # logs is the sourcing script's
jobs_logs=$logs
steps_at_once=${steps_at_once:-$((2 * $(nproc)))}

# Runs a command, and writes to the file given, on one line, the seconds it took and the
# processors' seconds it and its children took.
timed() {
    local file=$1 TIMEFORMAT='%0R %U %S'
    shift
    { time "$@" 2>&3; } 3>&2 2>"$file"
}

# Waits for the next step to end, shows its log, and records its time and status.
step_ended() {
    job_wait_next || return 1
    local log
    log=$(job_log "$job_ended")
    printf '\n==== %s (status %s):\n' "$job_ended" "$job_status"
    cat "$log"
    timings+=("$(awk -v step="$job_ended" '{ printf "%4d s %8.1f s  %s", $1, $2 + $3, step }' \
        "$log.time")")
    [ "$job_status" -eq 0 ] || failures+=("$job_ended")
    steps_ended+=("$job_ended")
}

step() {
    local name=$1
    shift
    while [ ${#job_pids[@]} -ge "$steps_at_once" ]; do
        step_ended
    done
    job_start "$name" timed "$(job_log "$name").time" "$@"
}

# shellcheck disable=SC2120 # .ci/run names the steps it waits for
steps_wait() {
    local name left
    while [ ${#job_pids[@]} -gt 0 ]; do
        left=$#
        for name; do
            [[ " ${job_names[*]} " == *" $name "* ]] || left=$((left - 1))
        done
        [ $# -eq 0 ] || [ "$left" -gt 0 ] || return 0
        step_ended
    done
}

report_steps() {
    # shellcheck disable=SC2119 # every step left
    steps_wait
    printf '%s\n' "" "The steps' times, and the processors' time each took, on $(nproc) cores:" \
        "${timings[@]/#/  }" "  $SECONDS s in all"
    if [ ${#failures[@]} -gt 0 ]; then
        printf '\nFAIL: %s of %s steps:\n' "${#failures[@]}" "${#steps_ended[@]}"
        printf '  %s\n' "${failures[@]}"
        exit 1
    fi
    echo "all ${#steps_ended[@]} steps passed"
}
