# shellcheck shell=bash
# What ./play and ./check share. Source it from the repository's root.

die() {
    echo "$*" >&2
    exit 1
}

# install_packages play|check
install_packages() {
    local last='$' missing=() package sudo=()
    [[ $1 == play ]] && last='/^# Only for/'
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: assuming that what packages.txt lists is installed." >&2
        return
    fi
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done < <(sed -n "1,${last}p" packages.txt | grep '^[a-z]')
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "There is no sudo. As root, run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    # One unreachable source must not stop the install from the others.
    "${sudo[@]}" apt-get update -qq >&2 || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        die "Could not install: ${missing[*]}"
}

# One job per core, but no more than one per gigabyte of memory.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1000000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' \
        /proc/meminfo
}

# configure PRESET [CMAKE OPTIONS]: says nothing unless it fails.
configure() {
    local output
    output=$(cmake --preset "$@" 2>&1) || die "$output"
}

# build PRESET [BUILD OPTIONS]
build() {
    NINJA_STATUS='[%p %f/%t] ' cmake --build --preset "$@" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" >&2
}
