# SPDX-License-Identifier: MIT
# The Debian package that `make package` builds: pelvaro_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelvaro)
set(CPACK_PACKAGE_VENDOR "Kestrune Software")
set(CPACK_PACKAGE_CONTACT "Corin Ashdale <corin.ashdale@kestrune.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Wrapped by hand: dpkg shows each line as it stands.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Pelvaro is a desktop calculator for scale modellers. It works out how"
    "large a model is from the real subject's size and the scale, how large"
    "the subject is from the model's size, what the scale is from both sizes,"
    "and what a length measured at one scale becomes at another. Sizes are"
    "typed in meters, centimeters, feet or inches.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kestrune.example/pelvaro/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugin at run time, which dpkg-shlibdeps cannot
# see; without it the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
