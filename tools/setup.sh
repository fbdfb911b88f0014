# Shared by ./play, ./test and ./bench, which source it. It leaves the working folder as it is.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [LIST]: installs whichever Debian packages of packages.txt, or LIST, are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see packages.txt for what the build needs." >&2
    return
  fi
  local package missing=() as_root=()
  while read -r package; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done < <(grep -Ev '^(#|$)' "$root/${1:-packages.txt}")
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source fails the update, though the others may have all that is needed.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# One job for each core, but no more than there are gigabytes of memory.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [TARGET...]
build() (
  cd "$root"
  [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >&2
  cmake --build --preset "$1" --parallel "$(job_count)" ${2:+--target "${@:2}"} >&2
)
