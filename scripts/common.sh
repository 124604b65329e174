# shellcheck shell=bash
# What ./run and ./test share. Source it from the project's root.

build_packages=(
    ccache cmake g++ ninja-build pkg-config
    fst-dev juce-modules-source
    dpkg-dev g++-mingw-w64-x86-64-posix libz-mingw-w64-dev # dpkg-dev unpacks libpng's source for MinGW
    fonts-dejavu-core xauth xvfb
    googletest libbenchmark-dev libcairo2-dev libgmock-dev libgtest-dev
)

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo > /dev/null; then
        sudo "$@"
    else
        echo "There is no sudo here. Run this as root, then try again: $*" >&2
        return 1
    fi
}

# Installs what the build needs and any further packages named, unless they are there already. What the package manager
# says goes to build/logs/packages.log, and its end shows only if it fails.
install_packages() {
    local package missing=() log=build/logs/packages.log start=$SECONDS

    for package in "${build_packages[@]}" "$@"; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2> /dev/null | grep -qx installed \
            || missing+=("$package")
    done

    # The package lists, which container images leave out, also tell where libpng's source is.
    [[ ${missing[*]} || -z $(apt-get indextargets 'Origin: Debian') ]] || return 0

    [[ -z ${missing[*]} ]] || echo "Installing ${missing[*]}; $log shows how far it is."
    mkdir -p build/logs

    if ! { as_root apt-get update -qq && install_missing "${missing[@]}"; } &> "$log"; then
        tail -n 20 "$log"
        say_failed packages "$start" "$log"
        return 1
    fi
}

install_missing() {
    (($# == 0)) || as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "$@"
}

# Configures a preset and builds the targets named.
build() {
    local preset=$1 cores memory_gib
    shift

    # Two builds run at a time, and a compiler that reads JUCE can take a gigabyte.
    cores=$(nproc)
    memory_gib=$(awk '/^MemTotal/ { print int($2 / 2^20) }' /proc/meminfo)
    local jobs=$((cores <= memory_gib / 2 ? cores : memory_gib / 2 + 1))

    cmake --preset "$preset" && cmake --build "build/$preset" --parallel "$jobs" --target "$@"
}

# Runs a command on an X server of its own, which remembers the window manager's atoms between its clients.
on_virtual_screen() {
    xvfb-run --auto-servernum --server-args '-screen 0 1280x1024x24 -noreset' "$@"
}

# The line that ends a failed step: its name, how long it took since START, and its log.
say_failed() {
    printf '%-16s FAILED  %4d s  see %s\n' "$1" $((SECONDS - $2)) "$3"
}

# Runs a command with its output in build/logs/NAME.log, and shows that, less the progress lines, if it fails.
step() {
    local name=$1 log=build/logs/$1.log start=$SECONDS
    shift
    mkdir -p build/logs

    if "$@" &> "$log"; then
        printf '%-16s ok      %4d s  %s\n' "$name" $((SECONDS - start)) "$(grep 'tests passed' "$log")"
    else
        grep --invert-match -E '^\[[0-9]+/[0-9]+\] |^ +Start +[0-9]+: | Passed +[0-9.]+ sec$' "$log" || true
        say_failed "$name" "$start" "$log"
        return 1
    fi
}

# Runs two functions at once, so that one fills the cores while the other links or waits. Fails if either does.
side_by_side() {
    # A pipe keeps both in the foreground, where Ctrl-C reaches them.
    { "$1" >&3 | "$2"; } 3>&1
}
