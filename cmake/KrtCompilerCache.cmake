# Compiles through ccache when it is installed. The cache is ccache's own, outside
# the checkout (~/.cache/ccache, or wherever CCACHE_DIR points). Paths below the
# source folder are made relative and the working folder is left out of the hash,
# so a fresh clone in another folder of the same machine finds what an earlier
# clone compiled. The precompiled headers are cached too, which needs the two
# sloppiness settings for them; they are large, so ccache keeps the hash of each
# file it has read by inode and time (the inode cache) instead of reading them
# again for every source. A miss takes the dependencies from the compiler's own
# -MD list (depend mode) instead of running the preprocessor a second time.
find_program(KRT_CCACHE ccache)
if(KRT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(krt_launcher ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_INODECACHE=1
    CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${KRT_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${krt_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${krt_launcher})
endif()
