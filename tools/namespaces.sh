#!/usr/bin/env bash
# For scripts to source: runs a command in mount and host-name namespaces of its own, whose
# mounts the rest of the machine never sees, as root, or as the root of a user namespace of its
# own where a user runs it:
#   in_namespaces COMMAND [ARGUMENT...]
# Where the namespaces cannot be made, it says why and what to do, in one line on standard error,
# and ends with status 125: where user namespaces are off, where this root may not make a mount
# namespace (a container without the right to), and where / is no mount point (a plain chroot),
# whose mounts no namespace can keep to itself.
in_namespaces() {
    local as_root=() why
    [ "$(id -u)" -eq 0 ] || as_root=(-r)
    if why=$(unshare "${as_root[@]}" --mount --uts --propagation private true 2>&1); then
        unshare "${as_root[@]}" --mount --uts --propagation private "$@"
        return
    fi
    if [ ${#as_root[@]} -gt 0 ] && ! unshare -r true 2>/dev/null; then
        if [ "$(cat /proc/sys/kernel/unprivileged_userns_clone 2>/dev/null)" = 0 ] ||
            [ "$(cat /proc/sys/user/max_user_namespaces 2>/dev/null)" = 0 ]; then
            why="user namespaces are turned off here: run this as root, or turn them on \
(sysctl kernel.unprivileged_userns_clone=1 user.max_user_namespaces=15000)"
        else
            why="this user may make no user namespace here: run this as root"
        fi
    elif ! grep -q '^[0-9]* [0-9]* [^ ]* [^ ]* / ' /proc/self/mountinfo; then
        why="/ is no mount point here, as in a plain chroot, so no mount namespace can keep its \
mounts to itself: make it one (mount --bind DIR DIR before chroot DIR), and run this again"
    elif [[ $why == *"Operation not permitted"* ]]; then
        why="this root may not make a mount namespace here (a container without \
CAP_SYS_ADMIN): run this on the machine itself, or in a container that may"
    fi
    echo "FAIL: no namespaces of its own: $why" >&2
    return 125
}
