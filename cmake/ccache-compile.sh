#!/bin/sh
# Compiler launcher: ccache <compiler> <args>..., except that a precompiled header is built by the compiler itself.
# A header precompiled in another checkout names that checkout's files, and clang would read them again from this
# one (the same header twice), so each build folder makes its own. Beside it goes <header>.sum, a digest of what it
# was made from with the checkout's folder left out; ccache hashes that instead of the header (CCACHE_PCH_EXTSUM),
# so the units that read it still hit what another checkout cached.
ccache=$1
shift
pch=
depfile=
output=
previous=
for arg; do
    case $previous in
        -MF) depfile=$arg ;;
        -o) output=$arg ;;
    esac
    [ "$arg" = -emit-pch ] && pch=1
    previous=$arg
done
if [ -z "$pch" ]; then
    # ccache makes the paths of the options it knows relative to the build folder, but not a header CMake includes
    # through -Xclang: that one is made relative here, or every unit would name this checkout's folder in its hash.
    count=$#
    for arg; do
        case $arg in
            "$PWD"/*/cmake_pch.hxx) arg=${arg#"$PWD"/} ;;
        esac
        set -- "$@" "$arg"
    done
    shift "$count"
    exec "$ccache" "$@"
fi
# An earlier digest must never describe a header this run changed or failed to make.
rm -f "$output.sum"
"$@" || exit
# Without a dependency list there is nothing to vouch for the files it read: ccache then hashes the header itself.
[ -n "$depfile" ] || exit 0
# The command line, then every file the header read (from its dependency list) with its digest.
{
    printf '%s\n' "$@"
    sed -e '1s/^[^:]*://' -e 's/\\$//' "$depfile" | tr -s ' ' '\n' | sed '/^$/d' | sort -u | xargs sha256sum
} | sed "s#${CCACHE_BASEDIR:-/nonexistent}#.#g" | sha256sum | cut -d' ' -f1 >"$output.sum"
