#!/usr/bin/env bash
# Packs the build and checks the package:
#
#   sjekk_pakke.sh KILDEMAPPE BYGGEMAPPE FORVENTET_FILLISTE
set -euo pipefail
kilde=$1
bygg=$2
forventet=$3

ut=$(mktemp -d)
trap 'rm -rf "$ut"' EXIT
deb=$("$kilde/scripts/lag_deb" "$bygg" "$ut")
feil=0

# Every file and directory with its mode and owner, and nothing else. The
# list names the multiarch folder of the machine as @MULTIARCH@.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
sed "s|@MULTIARCH@|$multiarch|g" "$forventet" | LC_ALL=C sort > "$ut/forventet"
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' | LC_ALL=C sort > "$ut/filliste"
if ! diff -u "$ut/forventet" "$ut/filliste"; then
    echo "FEIL: fillista er ikke som forventet" >&2
    feil=1
fi

case "$(basename "$deb")" in
    svevelab_*_"$(dpkg --print-architecture)".deb) ;;
    *) echo "FEIL: pakkenavnet $(basename "$deb")" >&2; feil=1 ;;
esac

# Dependencies come from the binaries: Qt's widgets and the C library at
# least; and the documents open through xdg-open.
avhengigheter=$(dpkg-deb -f "$deb" Depends)
for bibliotek in libc6 libstdc++6 libqt6widgets6 libqt6svg6 libqt6multimedia6 libqt6printsupport6 xdg-utils; do
    if ! grep -q "\b$bibliotek\b" <<<"$avhengigheter"; then
        echo "FEIL: Depends mangler $bibliotek: $avhengigheter" >&2
        feil=1
    fi
done

dpkg-deb -x "$deb" "$ut/rot"
desktop-file-validate "$ut/rot/usr/share/applications/no.svevelab.Svevelab.desktop" || feil=1
# One main category (Education), Physics as an additional one.
grep -qx 'Categories=Education;Physics;' "$ut/rot/usr/share/applications/no.svevelab.Svevelab.desktop" || {
    echo "FEIL: kategoriene i menyoppføringen" >&2; feil=1; }
appstreamcli validate --no-net "$ut/rot/usr/share/metainfo/no.svevelab.Svevelab.metainfo.xml" || feil=1

# The installed program finds its film, helper and modules where it looks
# for them.
for sti in usr/share/svevelab/Ballongflyging.AVI usr/libexec/svevelab/svevelab-poengtavle \
           "usr/lib/$multiarch/svevelab/svevelab-video.so" "usr/lib/$multiarch/svevelab/svevelab-utskrift.so" \
           usr/share/icons/hicolor/256x256/apps/svevelab.png; do
    [ -s "$ut/rot/$sti" ] || { echo "FEIL: $sti mangler eller er tom" >&2; feil=1; }
done
# Each PNG is as large as its folder says (width and height in its header).
for png in "$ut"/rot/usr/share/icons/hicolor/*x*/apps/svevelab.png; do
    storrelse=$(basename "$(dirname "$(dirname "$png")")")
    mal=${storrelse%x*}
    read -r b0 b1 b2 b3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    bredde=$(( (b0 << 24) | (b1 << 16) | (b2 << 8) | b3 ))
    hoyde=$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))
    if [ "$bredde" != "$mal" ] || [ "$hoyde" != "$mal" ]; then
        echo "FEIL: $storrelse/svevelab.png er ${bredde}x${hoyde}" >&2
        feil=1
    fi
done

# A build configured with Debian's build flags (as scripts/pakke does) must
# give binaries that pass hardening-check, and lintian must find no
# hardening tag; other builds are packed for the file checks only.
# Control-flow protection is not asked for: Debian 12's C start files
# (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK property, so the linker
# drops it from every program linked there, Debian's own included.
if grep -q '^CMAKE_CXX_FLAGS:.*_FORTIFY_SOURCE' "$bygg/CMakeCache.txt"; then
    for fil in usr/bin/svevelab usr/bin/svevelab-bane usr/libexec/svevelab/svevelab-poengtavle \
               "usr/lib/$multiarch/svevelab/svevelab-video.so" "usr/lib/$multiarch/svevelab/svevelab-utskrift.so"; do
        hardening-check --quiet --nocfprotection "$ut/rot/$fil" || { echo "FEIL: $fil er ikke herdet" >&2; feil=1; }
    done
    if lintian --allow-root --no-tag-display-limit "$deb" | grep -E 'hardening|relro|bindnow|stack-protector|fortify'; then
        echo "FEIL: lintian fant herdingsmerker" >&2
        feil=1
    fi
else
    echo "MERK: $bygg er ikke bygd med dpkg-buildflags (scripts/pakke); herdingen sjekkes ikke her" >&2
fi

# lintian, as the root user of CI runs it, must find no error.
lintian --allow-root --fail-on error --no-tag-display-limit "$deb" || feil=1

exit "$feil"
