#!/usr/bin/env bash
# Checks the RPM package as its release target made it: its version, licence and documents as
# RPM marks them, nothing to relocate and nothing needed; installed with rpm into an empty root,
# with and without documents, it runs there (under the EMULATOR command given, where one is)
# and holds what it must; rpmlint finds no error or warning in it but those that rpmlint.toml
# explains.
#   check_rpm_package.sh SOURCE_DIR GOLDEN_REPORT_1M VERSION RPM [EMULATOR...]
set -euo pipefail
source=$1 golden=$2 version=$3 rpm=$4
shift 4
# shellcheck source=tests/unix/installed.sh
source "$(dirname "$0")/installed.sh"
# shellcheck source=tests/support/needs.sh
source "$(dirname "$0")/../support/needs.sh"

[ "$(rpm -qp --qf '%{VERSION} %{LICENSE}' "$rpm")" = "$version ISC" ] ||
    fail "the RPM package's version and licence are not $version and ISC"
# The licence is marked as the licence, the README and the changelog as documents; nothing
# may be relocated, and no group is named.
[ "$(rpm -qp --licensefiles "$rpm")" = /usr/share/licenses/kestrav/LICENSE ] ||
    fail "the RPM package marks as its licence: $(rpm -qp --licensefiles "$rpm")"
[ "$(rpm -qp --docfiles "$rpm" | sort | xargs)" = "/usr/share/doc/kestrav/README.md \
/usr/share/doc/kestrav/changelog /usr/share/man/man1/kestrav.1.gz" ] ||
    fail "the RPM package marks as documents: $(rpm -qp --docfiles "$rpm")"
[ "$(rpm -qp --qf '%{PREFIXES} %{GROUP}' "$rpm")" = "(none) Unspecified" ] ||
    fail "the RPM package has prefixes and group $(rpm -qp --qf '%{PREFIXES} %{GROUP}' "$rpm")"
! rpm -qp --requires "$rpm" | grep -qv '^rpmlib(' ||
    fail "the RPM package needs: $(rpm -qp --requires "$rpm")"
# An empty root, with only the database rpm keeps of what it installed.
root=$scratch/rpm-root
mkdir "$root"
rpm --root "$root" --initdb
rpm --root "$root" --install --ignorearch --nodeps "$rpm"
[ "$(rpm --root "$root" -q kestrav)" = "$(basename "$rpm" .rpm)" ] ||
    fail "rpm does not know kestrav as installed"
# Installed without documents, as container images are, it keeps its licence.
mkdir "$root-bare"
rpm --root "$root-bare" --initdb
rpm --root "$root-bare" --install --excludedocs --ignorearch --nodeps "$rpm"
[ -f "$root-bare/usr/share/licenses/kestrav/LICENSE" ] &&
    [ ! -e "$root-bare/usr/share/doc/kestrav/README.md" ] ||
    fail "installed without documents, the RPM package does not keep just its licence"
if [ $# -gt 0 ]; then
    check_prefix "$root/usr" licenses changelog "$@"
else
    [ "$(id -u)" -eq 0 ] || skip_or_fail "root, which chroot needs to run kestrav in its root"
    chroot "$root" /usr/bin/kestrav 1M | cmp - "$golden" ||
        fail "kestrav 1M in the RPM's root differs from $golden"
    check_prefix "$root/usr" licenses changelog
fi
# Every remark rpmlint makes is shown; an error or a warning that rpmlint.toml does not explain
# fails.
report=$(rpmlint --config "$source/tests/unix/rpmlint.toml" "$rpm" 2>&1) || true
echo "$report"
grep -Eq '^ *1 packages and 0 specfiles checked; 0 errors, 0 warnings,' <<<"$report" ||
    fail "rpmlint finds errors or warnings in the RPM package"
echo "the RPM package checked, installed and run in an empty root"
