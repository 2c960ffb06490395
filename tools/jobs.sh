#!/usr/bin/env bash
# Runs commands side by side, for a script to source; each job's output goes to a log of its own
# in the folder that the sourcing script's jobs_logs names.
#   job_start NAME COMMAND [ARGUMENT...]  starts COMMAND as the job NAME, in a process group of
#                                         its own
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

jobs_wait() {
    local finished index pid status
    while [ ${#job_pids[@]} -gt 0 ]; do
        status=0
        finished=""
        wait -n -p finished "${job_pids[@]}" || status=$?
        [ -n "$finished" ] || { echo "FAIL: the jobs ${job_names[*]} cannot be waited for"; return 1; }
        for index in "${!job_pids[@]}"; do
            [ "${job_pids[$index]}" = "$finished" ] || continue
            if [ "$status" -ne 0 ]; then
                cat "$(job_log "${job_names[$index]}")"
                echo "FAIL: ${job_names[$index]} (status $status)"
                unset "job_pids[$index]" "job_names[$index]"
                for pid in "${job_pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
                for pid in "${job_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
                job_names=() job_pids=()
                return 1
            fi
            unset "job_pids[$index]" "job_names[$index]"
        done
    done
}
