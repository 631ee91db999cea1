# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all): position-
# independent executables, a stack protector, checked string and memory functions, and the
# relocations made read-only before main() runs.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The sanitizers bring their own checks of the stack and of memcpy and friends, and the fuzz
# build is never shipped; the two kinds of checks only get in each other's way.
if(NOT KALORIKON_SANITIZE AND NOT KALORIKON_FUZZ)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # Fortify works only on optimised code and warns in a Debug build.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
