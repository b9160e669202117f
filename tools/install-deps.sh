#!/usr/bin/env bash
# Installs what Tavora needs to build, test and run on Debian 12.
set -euo pipefail
packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libpulse-dev
    libjpeg62-turbo-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth xdotool x11-utils x11-xserver-utils openbox imagemagick jq pulseaudio
)
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${packages[@]}"
