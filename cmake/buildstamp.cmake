# Writes the moment of the build, as seconds since 1904-01-01 00:00:00 UTC,
# into OUTPUT. SOURCE_DATE_EPOCH, when set, fixes the moment for reproducible builds.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(unix_seconds "$ENV{SOURCE_DATE_EPOCH}")
else()
    string(TIMESTAMP unix_seconds "%s" UTC)
endif()
# 2082844800 seconds lie between 1904-01-01 and 1970-01-01.
math(EXPR seconds_since_1904 "${unix_seconds} + 2082844800")
set(content "// Generated at build time; do not edit.\n#include \"app/buildstamp.h\"\n\nconst qint64 BuildSecondsSince1904 = ${seconds_since_1904}LL;\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
else()
    set(old "")
endif()
if(NOT old STREQUAL content)
    file(WRITE "${OUTPUT}" "${content}")
endif()
