# SPDX-License-Identifier: MIT
# cmake -DBUILD_DIR=<build> -DSCRATCH=<dir> -DCHECK=<check-tree.sh> -DVERSION=<v> -P installTree.cmake
# Installs with the /usr prefix a package uses, under a scratch root.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CHECK} ${SCRATCH} /usr ${VERSION} COMMAND_ERROR_IS_FATAL ANY)
