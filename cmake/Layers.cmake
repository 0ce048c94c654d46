# The layers of the code, one library each, from the bottom up: what each is made of and which
# libraries its files may include. The build takes every library's sources from here, and the
# layer test (cmake/CheckLayers.cmake) checks every include under src/ against the same table.
#
# A list entry names, relative to src/:
#   "dir/"      the files directly in that folder (not those of its sub-folders);
#   "dir/**"    everything below that folder;
#   "dir/Name"  the class Name: Name.cpp and Name.hpp.
# A class entry wins over a folder entry and a folder entry over a tree, so a library can take
# one class out of a folder of another. Every .cpp and .hpp under src/ must be on a list: a file on
# none stops the configure step (a new folder is given to its library here, never by a guess).
#
# Tools and tests sit above every layer and are not listed; the drive tool links the game.

set(GLIMMER_LAYERS gdx_core gdx tarvox_core tarvox KORVEL2 glimmerfolds_model glimmerfolds glimmerfolds2)

# gdx_core: no SDL, no GL - log, files, JSON, maths, colour, random, pools, formatting.
set(GLIMMER_LAYER_gdx_core_USES "")
set(GLIMMER_LAYER_gdx_core_LIST "gdx/core/")

# gdx: the platform layer (window, GL, scene2d, widgets, particles, assets, audio).
set(GLIMMER_LAYER_gdx_USES gdx_core)
set(GLIMMER_LAYER_gdx_LIST "gdx/**")

# tarvox_core: the framework's headless part (callbacks, pairs, splines, the base profile record).
set(GLIMMER_LAYER_tarvox_core_USES gdx_core)
set(GLIMMER_LAYER_tarvox_core_LIST
  "tarvox/extra/"
  "tarvox/splines/"
  "tarvox/app/users/BaseUser"
  "tarvox/app/users/TimeRecord")

# tarvox: the application framework (hub, scene manager, assets, audio, profiles). The old frame
# animation draws through a batch, so it lives here rather than in the headless part.
set(GLIMMER_LAYER_tarvox_USES tarvox_core gdx)
set(GLIMMER_LAYER_tarvox_LIST
  "tarvox/**"
  "tarvox/extra/Animation")

# KORVEL2: the UI toolkit (widget kinds, actor lists, scene base, widgets).
set(GLIMMER_LAYER_KORVEL2_USES tarvox)
set(GLIMMER_LAYER_KORVEL2_LIST "KORVEL2/**")

# The game's two libraries name every class of theirs, so a new file under glimmerfolds/ joins the
# model or the rest of the game only where it is written down here.
#
# glimmerfolds_model: the board model and rules, the campaign, the profile record, the texts. It
# never includes graphics, scene2d or audio: it reaches views through boards/services/.
set(GLIMMER_LAYER_glimmerfolds_model_USES tarvox_core)
set(GLIMMER_LAYER_glimmerfolds_model_LIST
  "glimmerfolds/Levels"
  "glimmerfolds/LocatorGame"
  "glimmerfolds/SubLevel"
  "glimmerfolds/SubLevelBasic"
  "glimmerfolds/SubLevelBossBattle"
  "glimmerfolds/SubLevelMiniBossBattle"
  "glimmerfolds/TutorialBoard"
  "glimmerfolds/User"

  "glimmerfolds/boards/Board"
  "glimmerfolds/boards/Cells"
  "glimmerfolds/boards/Combination"
  "glimmerfolds/boards/FindChainResults"
  "glimmerfolds/boards/Goal"
  "glimmerfolds/boards/GoalCapture"
  "glimmerfolds/boards/GoalCollect"
  "glimmerfolds/boards/GoalCoordinates"
  "glimmerfolds/boards/GoalCover"
  "glimmerfolds/boards/Hexagon"
  "glimmerfolds/boards/History"
  "glimmerfolds/boards/HistoryState"
  "glimmerfolds/boards/ItemType"
  "glimmerfolds/boards/PlayChain"
  "glimmerfolds/boards/ScaleKind"
  "glimmerfolds/boards/ScaleSet"
  "glimmerfolds/boards/ScaleTriplet"
  "glimmerfolds/boards/Shape"
  "glimmerfolds/boards/Stats"
  "glimmerfolds/boards/Target"
  "glimmerfolds/boards/Utils"

  "glimmerfolds/boards/battles/Attack"
  "glimmerfolds/boards/battles/AttackInfo"
  "glimmerfolds/boards/battles/Battle"
  "glimmerfolds/boards/battles/BattleColosseum"
  "glimmerfolds/boards/battles/BoardBattle"
  "glimmerfolds/boards/battles/IBattle"
  "glimmerfolds/boards/battles/Rival"
  "glimmerfolds/boards/battles/RivalAttack"
  "glimmerfolds/boards/battles/RivalSimple"

  "glimmerfolds/boards/builder/BoardBuilder"
  "glimmerfolds/boards/builder/BoardConfiguration"
  "glimmerfolds/boards/builder/LevelEdit"
  "glimmerfolds/boards/builder/PlayChainBuilder"
  "glimmerfolds/boards/builder/PlayChainConfiguration"
  "glimmerfolds/boards/builder/PracticeBoardGenerator"

  "glimmerfolds/boards/dynamics/BoardDynamics"
  "glimmerfolds/boards/dynamics/BoardDynamicsBattle"
  "glimmerfolds/boards/dynamics/BoardDynamicsBattleColosseum"
  "glimmerfolds/boards/dynamics/BoardDynamicsPractice"
  "glimmerfolds/boards/dynamics/BoardDynamicsTutorial"
  "glimmerfolds/boards/dynamics/BoardDynamicsTutorialIndependent"
  "glimmerfolds/boards/dynamics/DynamicsCallback"

  "glimmerfolds/boards/lock/LockTable"

  "glimmerfolds/boards/services/HexagonNotice"
  "glimmerfolds/boards/services/IBoardFlyView"
  "glimmerfolds/boards/services/IBoardView"
  "glimmerfolds/boards/services/ICapturedChainHL"
  "glimmerfolds/boards/services/IChainHighlightView"
  "glimmerfolds/boards/services/IChainRewards"
  "glimmerfolds/boards/services/ICompletionRewards"
  "glimmerfolds/boards/services/IHexagonView"
  "glimmerfolds/boards/services/IPlacedScaleEffect"
  "glimmerfolds/boards/services/ISceneBoardTutorial"
  "glimmerfolds/boards/services/NoServices"
  "glimmerfolds/boards/services/ProgramResumption"
  "glimmerfolds/boards/services/ScaleFlight"

  "glimmerfolds/boards/triggers/Trigger"
  "glimmerfolds/boards/triggers/TriggerDefinition"
  "glimmerfolds/boards/triggers/TriggerOperation"
  "glimmerfolds/boards/triggers/TriggerProgram"
  "glimmerfolds/boards/triggers/TriggerProgramTable"
  "glimmerfolds/boards/triggers/TriggerSceneHooks"
  "glimmerfolds/boards/triggers/TriggerSet"
  "glimmerfolds/boards/triggers/TriggerVM"

  "glimmerfolds/modelview/ObjectModel"
  "glimmerfolds/modelview/ObjectView"

  "glimmerfolds/scenes/extra/MessageBase"
)

# glimmerfolds: the game (views, scenes, the game application class, the desktop launcher).
set(GLIMMER_LAYER_glimmerfolds_USES glimmerfolds_model KORVEL2)
set(GLIMMER_LAYER_glimmerfolds_LIST
  "glimmerfolds/QEVGame"

  "glimmerfolds/boards/views/ActorActions"
  "glimmerfolds/boards/views/BoardFlyView"
  "glimmerfolds/boards/views/BoardFlyViewRival"
  "glimmerfolds/boards/views/BoardTargetView"
  "glimmerfolds/boards/views/BoardTargetViewConfiguration"
  "glimmerfolds/boards/views/BoardTargetViewDebug"
  "glimmerfolds/boards/views/BoardView"
  "glimmerfolds/boards/views/CapturedChainHL"
  "glimmerfolds/boards/views/CapturedChainHLViewConfiguration"
  "glimmerfolds/boards/views/ChainHighlightView"
  "glimmerfolds/boards/views/ChainRewards"
  "glimmerfolds/boards/views/ChainRewardsEntry"
  "glimmerfolds/boards/views/CompletionRewards"
  "glimmerfolds/boards/views/CroppedFill"
  "glimmerfolds/boards/views/FlyingHexagon"
  "glimmerfolds/boards/views/HexagonPlayChainView"
  "glimmerfolds/boards/views/HexagonView"
  "glimmerfolds/boards/views/HexagonViewDebug"
  "glimmerfolds/boards/views/HexagonViewDimensions"
  "glimmerfolds/boards/views/ICompletionScene"
  "glimmerfolds/boards/views/MessageBox"
  "glimmerfolds/boards/views/MessageBoxBase"
  "glimmerfolds/boards/views/MessageBoxSmall"
  "glimmerfolds/boards/views/PlayChainView"
  "glimmerfolds/boards/views/PlayChainViewDebug"
  "glimmerfolds/boards/views/PlayChainViewFirstConversion"
  "glimmerfolds/boards/views/TimeTracker"
  "glimmerfolds/boards/views/TrailSFX"
  "glimmerfolds/boards/views/TrailSFXPool"

  "glimmerfolds/boards/views/sfx/PoolAnimation"
  "glimmerfolds/boards/views/sfx/PoolImage"
  "glimmerfolds/boards/views/sfx/PoolParticles"
  "glimmerfolds/boards/views/sfx/RippleImage"
  "glimmerfolds/boards/views/sfx/SFXBase"
  "glimmerfolds/boards/views/sfx/SFXBasicAnimation"
  "glimmerfolds/boards/views/sfx/SFXBasicAnimationHexagonShards"
  "glimmerfolds/boards/views/sfx/SFXBasicImage"
  "glimmerfolds/boards/views/sfx/SFXBasicParticles"
  "glimmerfolds/boards/views/sfx/SFXManager"
  "glimmerfolds/boards/views/sfx/SFXType"
  "glimmerfolds/boards/views/sfx/SparkleLights"
  "glimmerfolds/boards/views/sfx/WidgetPool"

  "glimmerfolds/desktop/DesktopLauncher"

  "glimmerfolds/scenes/SceneClasses"

  "glimmerfolds/scenes/board/BoardDeveloperKeys"
  "glimmerfolds/scenes/board/BoardProgress"
  "glimmerfolds/scenes/board/BoardScenes"
  "glimmerfolds/scenes/board/BoardTargetPrototypes"
  "glimmerfolds/scenes/board/ColosseumUnlock"
  "glimmerfolds/scenes/board/DecorativeZoom"
  "glimmerfolds/scenes/board/HeroPower"
  "glimmerfolds/scenes/board/HeroPowerRules"
  "glimmerfolds/scenes/board/HeroPowerTable"
  "glimmerfolds/scenes/board/SceneAskTutorial"
  "glimmerfolds/scenes/board/SceneAwardPower"
  "glimmerfolds/scenes/board/SceneBoard"
  "glimmerfolds/scenes/board/SceneBoardBattle"
  "glimmerfolds/scenes/board/SceneBoardBattleFinal"
  "glimmerfolds/scenes/board/SceneBoardBattleTutorial"
  "glimmerfolds/scenes/board/SceneBoardBattleTutorial1"
  "glimmerfolds/scenes/board/SceneBoardBattleTutorial10"
  "glimmerfolds/scenes/board/SceneBoardBattleTutorial2"
  "glimmerfolds/scenes/board/SceneBoardEdit"
  "glimmerfolds/scenes/board/SceneBoardPractice"
  "glimmerfolds/scenes/board/SceneBoardReset"
  "glimmerfolds/scenes/board/SceneBoardTutorial"
  "glimmerfolds/scenes/board/SceneBoardTutorial1_3"
  "glimmerfolds/scenes/board/SceneBoardTutorial1_4"
  "glimmerfolds/scenes/board/SceneBoardTutorialIndependent"

  "glimmerfolds/scenes/challenges/ChallengeFrame"
  "glimmerfolds/scenes/challenges/ChallengeScenes"
  "glimmerfolds/scenes/challenges/Coin"
  "glimmerfolds/scenes/challenges/CoinFactory"
  "glimmerfolds/scenes/challenges/JackpotPayout"
  "glimmerfolds/scenes/challenges/LoopSound"
  "glimmerfolds/scenes/challenges/MemoryCard"
  "glimmerfolds/scenes/challenges/PoolCoin"
  "glimmerfolds/scenes/challenges/SceneCoinsChallenge"
  "glimmerfolds/scenes/challenges/SceneJackpotChallenge"
  "glimmerfolds/scenes/challenges/SceneMemoryChallenge"
  "glimmerfolds/scenes/challenges/SlotImage"
  "glimmerfolds/scenes/challenges/SlotValue"

  "glimmerfolds/scenes/colosseum/ColosseumBattleHandOver"
  "glimmerfolds/scenes/colosseum/ColosseumButtonDescription"
  "glimmerfolds/scenes/colosseum/ColosseumCharacter"
  "glimmerfolds/scenes/colosseum/ColosseumLadder"
  "glimmerfolds/scenes/colosseum/ColosseumScenes"
  "glimmerfolds/scenes/colosseum/SceneColosseum"
  "glimmerfolds/scenes/colosseum/SceneColosseumBattle"
  "glimmerfolds/scenes/colosseum/SceneColosseumEnding"

  "glimmerfolds/scenes/ending/EndingScenes"
  "glimmerfolds/scenes/ending/SceneEnding"

  "glimmerfolds/scenes/extra/CatmullRomSpline"
  "glimmerfolds/scenes/extra/LiteralText"
  "glimmerfolds/scenes/extra/OverlayActor"
  "glimmerfolds/scenes/extra/PairExt"
  "glimmerfolds/scenes/extra/SceneContent"
  "glimmerfolds/scenes/extra/SceneScaling"

  "glimmerfolds/scenes/menus/ButtonShake"
  "glimmerfolds/scenes/menus/MapLevelGroups"
  "glimmerfolds/scenes/menus/MapLevelSelection"
  "glimmerfolds/scenes/menus/MapLevelSelectionConfig"
  "glimmerfolds/scenes/menus/MenuScenes"
  "glimmerfolds/scenes/menus/SceneLevelPresentation"
  "glimmerfolds/scenes/menus/SceneLoader"
  "glimmerfolds/scenes/menus/SceneMainMenu"
  "glimmerfolds/scenes/menus/SceneMap"
  "glimmerfolds/scenes/menus/SceneModeSelect"
  "glimmerfolds/scenes/menus/SceneOptions"
  "glimmerfolds/scenes/menus/ScenePlayers"
  "glimmerfolds/scenes/menus/ScenePresentation"
  "glimmerfolds/scenes/menus/SceneQuit"
  "glimmerfolds/scenes/menus/SceneSplash"
  "glimmerfolds/scenes/menus/VirtualKeyboard"

  "glimmerfolds/scenes/story/Cinematics"
  "glimmerfolds/scenes/story/DialogueTable"
  "glimmerfolds/scenes/story/MultiCharacterDialog"
  "glimmerfolds/scenes/story/SceneCidi"
  "glimmerfolds/scenes/story/SceneCidiFinal"
  "glimmerfolds/scenes/story/SceneCidiMinigames"
  "glimmerfolds/scenes/story/SceneCidiTutorial"
  "glimmerfolds/scenes/story/SceneStory"
  "glimmerfolds/scenes/story/StoryScenes"
)

# glimmerfolds2: the executable, its entry point only.
set(GLIMMER_LAYER_glimmerfolds2_USES glimmerfolds)
set(GLIMMER_LAYER_glimmerfolds2_LIST "glimmerfolds/desktop/Main")

# Headers from outside src/ that belong to a layer: a file may include them where it may include
# that layer. Raw GL belongs to gdx alone (see GLIMMER_LAYER_PRIVATE).
set(GLIMMER_LAYER_EXTERNAL
  "gdx=^(GL|GLES[0-9]*|EGL|KHR|epoxy|glad)/|^(SDL2/)?SDL_opengl"
  "gdx=^(SDL2/)?SDL[_.]"
  "gdx_core=^stb_")
# What only a layer's own files may include: the raw GL headers and gdx's header that brings them.
set(GLIMMER_LAYER_PRIVATE
  "gdx=^(GL|GLES[0-9]*|EGL|KHR|epoxy|glad)/|^(SDL2/)?SDL_opengl"
  "gdx=^gdx/graphics/GL\\.hpp$")

# ---- the index: class, folder and tree entries to their library ------------------------------
set(_glimmer_layer_trees "")
set(_glimmer_layer_errors "")
foreach(_layer IN LISTS GLIMMER_LAYERS)
  foreach(_entry IN LISTS GLIMMER_LAYER_${_layer}_LIST)
    if(_entry MATCHES "^(.*/)\\*\\*$")
      set(_key "_GLIMMER_TREE_${CMAKE_MATCH_1}")
      list(APPEND _glimmer_layer_trees "${CMAKE_MATCH_1}")
    elseif(_entry MATCHES "/$")
      set(_key "_GLIMMER_DIR_${_entry}")
    else()
      set(_key "_GLIMMER_CLASS_${_entry}")
    endif()
    if(DEFINED ${_key})
      list(APPEND _glimmer_layer_errors "\"${_entry}\" is on the lists of ${${_key}} and ${_layer}")
    endif()
    set(${_key} ${_layer})
  endforeach()
  # Every library a layer may include: its own uses and theirs.
  set(_open ${GLIMMER_LAYER_${_layer}_USES})
  set(GLIMMER_LAYER_${_layer}_MAY "")
  while(_open)
    list(POP_FRONT _open _used)
    if(NOT _used IN_LIST GLIMMER_LAYER_${_layer}_MAY)
      list(APPEND GLIMMER_LAYER_${_layer}_MAY ${_used})
      list(APPEND _open ${GLIMMER_LAYER_${_used}_USES})
    endif()
  endwhile()
endforeach()
if(_glimmer_layer_errors)
  list(JOIN _glimmer_layer_errors "\n  " _text)
  message(FATAL_ERROR "cmake/Layers.cmake claims a file twice:\n  ${_text}")
endif()

# The library of a path relative to src/ ("gdx/core/Log.hpp"); empty when it is on no list.
function(glimmer_layer_of rel out)
  string(REGEX REPLACE "\\.[^./]*$" "" stem "${rel}")
  string(REGEX MATCH "^.*/" dir "${rel}")
  if(DEFINED _GLIMMER_CLASS_${stem})
    set(${out} ${_GLIMMER_CLASS_${stem}} PARENT_SCOPE)
    return()
  endif()
  if(DEFINED _GLIMMER_DIR_${dir})
    set(${out} ${_GLIMMER_DIR_${dir}} PARENT_SCOPE)
    return()
  endif()
  foreach(tree IN LISTS _glimmer_layer_trees)
    string(FIND "${rel}" "${tree}" at)
    if(at EQUAL 0)
      set(${out} ${_GLIMMER_TREE_${tree}} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Every source and header under <root>/src, each added to GLIMMER_<library>_SRC (.cpp, absolute)
# and GLIMMER_<library>_FILES (all, relative to src/) in the caller's scope. The files on no list
# go to GLIMMER_LAYER_STRAY; unless REPORT_ONLY is given, any such file stops with a message
# that names it.
function(glimmer_layer_sources root)
  cmake_parse_arguments(PARSE_ARGV 1 arg "REPORT_ONLY" "" "")
  if(CMAKE_SCRIPT_MODE_FILE)
    set(watch "")
  else()
    set(watch CONFIGURE_DEPENDS)
  endif()
  file(GLOB_RECURSE files ${watch} RELATIVE ${root}/src ${root}/src/*.cpp ${root}/src/*.hpp)
  list(SORT files)
  foreach(layer IN LISTS GLIMMER_LAYERS)
    set(src_${layer} "")
    set(all_${layer} "")
  endforeach()
  set(stray "")
  foreach(rel IN LISTS files)
    glimmer_layer_of("${rel}" layer)
    if(NOT layer)
      list(APPEND stray "src/${rel}")
      continue()
    endif()
    list(APPEND all_${layer} "${rel}")
    if(rel MATCHES "\\.cpp$")
      list(APPEND src_${layer} "${root}/src/${rel}")
    endif()
  endforeach()
  if(stray AND NOT arg_REPORT_ONLY)
    list(JOIN stray "\n  " text)
    message(FATAL_ERROR "These files are on no library's list in cmake/Layers.cmake:\n  ${text}\n"
                        "Add each one (or its folder) to the list of the library it belongs to.")
  endif()
  set(GLIMMER_LAYER_STRAY ${stray} PARENT_SCOPE)
  foreach(layer IN LISTS GLIMMER_LAYERS)
    set(GLIMMER_${layer}_SRC ${src_${layer}} PARENT_SCOPE)
    set(GLIMMER_${layer}_FILES ${all_${layer}} PARENT_SCOPE)
  endforeach()
endfunction()
