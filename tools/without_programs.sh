#!/usr/bin/env bash
# Runs a command as on a machine that lacks the programs named: in a mount namespace of its
# own, every program of the folders that hold programs whose name matches one of the patterns
# given is gone, as if it had never been installed, so that neither the PATH nor a search of
# /usr/bin finds it. The overlay mounts that hide them need the namespaces of namespaces.sh: root,
# or a user who may make a user namespace.
#   without_programs.sh PATTERN... -- COMMAND [ARGUMENT...]
set -euo pipefail
folders=(/usr/bin /usr/sbin /usr/local/bin /usr/lib/llvm-*/bin)

if [ "${1:-}" != --inside ]; then
    # shellcheck source=tools/namespaces.sh
    source "$(dirname "$0")/namespaces.sh"
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch" || true' EXIT
    status=0
    in_namespaces "$0" --inside "$scratch" "$@" || status=$?
    exit "$status"
fi
scratch=$2
shift 2
hidden=()
while [ "$1" != -- ]; do
    hidden+=("$1")
    shift
done
shift

# Each folder is laid over with one in which the hidden programs are whited out.
layers=0
for folder in "${folders[@]}"; do
    [ -d "$folder" ] && [ ! -L "$folder" ] || continue
    layer=$scratch/layer$((++layers))
    mkdir -p "$layer/upper" "$layer/work"
    for pattern in "${hidden[@]}"; do
        for program in "$folder"/$pattern; do
            [ -e "$program" ] || [ -L "$program" ] || continue
            [ -e "$layer/upper/${program##*/}" ] || mknod "$layer/upper/${program##*/}" c 0 0
        done
    done
    mount -t overlay overlay -o "lowerdir=$folder,upperdir=$layer/upper,workdir=$layer/work" \
        "$folder"
done
for pattern in "${hidden[@]}"; do
    for folder in "${folders[@]}"; do
        for program in "$folder"/$pattern; do
            [ ! -e "$program" ] && [ ! -L "$program" ] ||
                { echo "without_programs.sh: $program is still there" >&2; exit 125; }
        done
    done
    case $pattern in
    *[*?[]*) ;;
    *)
        ! command -v "$pattern" >/dev/null ||
            { echo "without_programs.sh: $pattern is still found" >&2; exit 125; }
        ;;
    esac
done
echo "without: ${hidden[*]}"
exec "$@"
