# What a release holds from this build folder: the programs and modules a player
# gets, each with the project's version block, and the list tools/package.sh reads
# (package/shipped-files.txt, package/version.txt). The target "shipped" builds them.
include(${CMAKE_CURRENT_LIST_DIR}/VersionInfo.cmake)

recitem_version_info(RecItemLauncher RecItemLauncher.exe "RecItem 启动器")
recitem_version_info(RecItem RecItem.exe "RecItem 出装方案")
set(RECITEM_SHIPPED RecItemLauncher RecItem)
# Players get the current edition of the catalogue where the build makes one
# (the targets <module>_current, beside the classic edition's).
set(description_Resources "RecItem 界面文字与图片")
set(description_CommRes "RecItem 英雄与装备数据")
foreach(module Resources CommRes)
  foreach(target ${module} ${module}_current)
    if(TARGET ${target})
      recitem_version_info(${target} ${module}.dll "${description_${module}}")
      set(shipped_module ${target})
    endif()
  endforeach()
  list(APPEND RECITEM_SHIPPED ${shipped_module})
endforeach()

set(shipped_files "")
foreach(target ${RECITEM_SHIPPED})
  string(APPEND shipped_files "$<TARGET_FILE:${target}>\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/shipped-files.txt CONTENT "${shipped_files}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/version.txt CONTENT "@PROJECT_VERSION@\n" @ONLY)
add_custom_target(shipped)
add_dependencies(shipped ${RECITEM_SHIPPED})
