# What ./play, ./test and CI share: the packages and the build. Source it from the project's root.

GAME_PACKAGES=(
  g++ cmake ninja-build pkg-config python3 librsvg2-bin fonts-sil-andika xdg-utils
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgles-dev libegl-mesa0 libgl1-mesa-dri
  libbox2d-dev libglm-dev libpugixml-dev nlohmann-json3-dev libfmt-dev libcli11-dev
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool)

# Installs those of the given Debian packages that are missing. Elsewhere it can only name them.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. The build needs your system's equivalents of: $*" >&2
    return
  fi
  local package missing=()
  for package; do
    dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null | grep -q '^installed' ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
  cmake --build "$folder" --target "$target" --parallel "$(nproc)"
}
