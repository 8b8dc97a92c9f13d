# Shared by the set-up commands: the Debian packages the build needs, installed when missing,
# and the fuzz build.
QVN_PACKAGES=(
    cmake make g++ clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev fonts-liberation2
    libpulse-dev pkg-config
    python3 locales
    xvfb openbox xdotool x11-utils desktop-file-utils file dpkg-dev
)
# For the tests alone: a sound server of their own and its recorder. The start command leaves
# them out: on a PipeWire desktop a PulseAudio daemon would compete for the sound socket.
QVN_TEST_PACKAGES=(pulseaudio pulseaudio-utils)

# qvn_install_packages [test]: the build's packages, with "test" the tests' too.
qvn_install_packages() {
    local wanted=("${QVN_PACKAGES[@]}") missing=()
    [ "${1:-}" = test ] && wanted+=("${QVN_TEST_PACKAGES[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The fuzz targets and their seeds in build-fuzz/ (clang, sanitizers, no Qt), nothing else.
qvn_build_fuzzers() {
    CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVN_WERROR=ON \
        -DQVN_FUZZ=ON -DQVN_QT=OFF -DQVN_BENCH=OFF >/dev/null
    cmake --build build-fuzz -j"$QVN_JOBS" --target fuzzers
}

# Parallel jobs of the builds and the tests; QVN_JOBS in the environment overrides.
QVN_JOBS=${QVN_JOBS:-$(nproc 2>/dev/null || echo 4)}
