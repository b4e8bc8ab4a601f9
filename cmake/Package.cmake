# What a release holds from this build folder: the programs and modules a player
# gets, each with the project's version block, and the list tools/package.sh reads
# (package/shipped-files.txt, package/version.txt). The target "shipped" builds them.
include(${CMAKE_CURRENT_LIST_DIR}/VersionInfo.cmake)

set(RECITEM_SHIPPED "")
if(TARGET RecItemLauncher)
  recitem_version_info(RecItemLauncher RecItemLauncher.exe "RecItem 启动器")
  list(APPEND RECITEM_SHIPPED RecItemLauncher)
endif()
recitem_version_info(RecItem RecItem.exe "RecItem 出装方案")
recitem_version_info(Resources Resources.dll "RecItem 界面文字与图片")
recitem_version_info(CommRes CommRes.dll "RecItem 英雄与装备数据")
list(APPEND RECITEM_SHIPPED RecItem Resources CommRes)

set(shipped_files "")
foreach(target ${RECITEM_SHIPPED})
  string(APPEND shipped_files "$<TARGET_FILE:${target}>\n")
endforeach()
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package/shipped-files.txt CONTENT "${shipped_files}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/version.txt CONTENT "@PROJECT_VERSION@\n" @ONLY)
add_custom_target(shipped)
add_dependencies(shipped ${RECITEM_SHIPPED})
