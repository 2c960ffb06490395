#!/usr/bin/env bash
# Runs commands side by side, for a script to source; each job's output goes to a log of its own
# in the folder that the sourcing script's jobs_logs names.
#   job_start NAME COMMAND [ARGUMENT...]  starts COMMAND as the job NAME, in a process group of
#                                         its own
#   job_wait_next                         waits for the next job to end, and sets job_ended to
#                                         its name and job_status to its status
#   jobs_wait                             waits for every job started; where one fails, it shows
#                                         that job's log and name, ends the others and waits for
#                                         them, and fails
#   job_log NAME                          the path of a job's log
job_names=() job_pids=()

job_log() {
    # shellcheck disable=SC2154 # jobs_logs is the sourcing script's
    echo "$jobs_logs/${1// /-}.log"
}

job_start() {
    local name=$1
    shift
    set -m
    "$@" >"$(job_log "$name")" 2>&1 &
    set +m
    job_names+=("$name") job_pids+=($!)
}

# Bash 5.1 and later waits for the next of the jobs itself, and names it; an older one looks
# for a job that is no process any more. A job that has ended is waited for all the same, and
# gives its status, however long ago it ended.
job_wait_next() {
    local index pid=""
    [ ${#job_pids[@]} -gt 0 ] || { echo "FAIL: no job is left to wait for"; return 1; }
    job_status=0
    if [ "${BASH_VERSINFO[0]}${BASH_VERSINFO[1]}" -ge 51 ]; then
        wait -n -p pid "${job_pids[@]}" || job_status=$?
    else
        while [ -z "$pid" ]; do
            for index in "${!job_pids[@]}"; do
                ! kill -0 "${job_pids[$index]}" 2>/dev/null || continue
                pid=${job_pids[$index]}
                wait "$pid" || job_status=$?
                break
            done
            [ -n "$pid" ] || sleep 1
        done
    fi
    for index in "${!job_pids[@]}"; do
        [ "${job_pids[$index]}" = "$pid" ] || continue
        job_ended=${job_names[$index]}
        unset "job_pids[$index]" "job_names[$index]"
        return 0
    done
    echo "FAIL: bash waited for $pid, which is none of the jobs"
    return 1
}

jobs_wait() {
    local pid
    while [ ${#job_pids[@]} -gt 0 ]; do
        job_wait_next || return 1
        [ "$job_status" -eq 0 ] && continue
        cat "$(job_log "$job_ended")"
        echo "FAIL: $job_ended (status $job_status)"
        for pid in "${job_pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
        for pid in "${job_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
        job_names=() job_pids=()
        return 1
    done
}
