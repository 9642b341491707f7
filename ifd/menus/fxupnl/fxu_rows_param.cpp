// The effects-unit parameter rows below "FXU": 3D parameter status, edge, video modify, freeze,
// input/output, enhanced video modify, non-linear and light/trail. "0" to "15" below the root
// repeat the whole tree with that channel bitmap (one message per channel). Rows whose
// handlers other menu areas own join later.
#include "core/tree.h"
#include "menus/fxupnl/fxu_crop.h"
#include "menus/fxupnl/fxu_rows.h"
#include "menus/fxupnl/fxu_setup.h"
#include "menus/fxupnl/fxu_std.h"

namespace fxurows_param {

extern const CmdArg_t kFxu[];
extern const CmdArg_t kFxu_Status_N3DParam[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_Size[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_Aspect[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_Skew[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_SourceLocation[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_TargetLocation[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_AxisLocation[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_SourceRotation[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_TargetRotation[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_SourceSpin[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_TargetSpin[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_Perspective[];
extern const CmdArg_t kFxu_Status_N3DParam_Local_TargetLocSize[];
extern const CmdArg_t kFxu_Edge[];
extern const CmdArg_t kFxu_Edge_BorderCrop[];
extern const CmdArg_t kFxu_Edge_BorderCrop_Border[];
extern const CmdArg_t kFxu_Edge_BorderCrop_BorderSoft[];
extern const CmdArg_t kFxu_Edge_BorderCrop_Crop[];
extern const CmdArg_t kFxu_Edge_BorderCrop_EdgeSoft[];
extern const CmdArg_t kFxu_Edge_BorderCrop_BorderColor[];
extern const CmdArg_t kFxu_Edge_BorderCrop_BorderFill[];
extern const CmdArg_t kFxu_Edge_BeveledEdge[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_BeveledEdge[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_EdgeMode_Light[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_EdgeSoft[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_All[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Top[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Left[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Right[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Bottom[];
extern const CmdArg_t kFxu_Edge_KeyBorder[];
extern const CmdArg_t kFxu_Edge_KeyBorder_KeyBorder[];
extern const CmdArg_t kFxu_Edge_KeyBorder_KeyBorderFill_FlatColor[];
extern const CmdArg_t kFxu_Edge_ArtEdge[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdge[];
extern const CmdArg_t kFxu_Edge_ArtEdge_EdgePosition[];
extern const CmdArg_t kFxu_Edge_ArtEdge_Soft[];
extern const CmdArg_t kFxu_Edge_ArtEdge_Rotation_Angle[];
extern const CmdArg_t kFxu_Edge_ArtEdge_Rotation_Speed[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_FlatColor[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_GradationMatte[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_RadialGradation[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_RainbowGradation[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust_Color2[];
extern const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust_Color3[];
extern const CmdArg_t kFxu_Edge_FlexShadow[];
extern const CmdArg_t kFxu_Edge_FlexShadow_FlexShadow[];
extern const CmdArg_t kFxu_Edge_FlexShadow_FlexShadowFill_FlatColor[];
extern const CmdArg_t kFxu_Edge_FlexShadow_Size[];
extern const CmdArg_t kFxu_Edge_FlexShadow_AxisLoc[];
extern const CmdArg_t kFxu_Edge_FlexShadow_Skew[];
extern const CmdArg_t kFxu_Edge_FlexShadow_Perspective[];
extern const CmdArg_t kFxu_Edge_FlexShadow_Invert[];
extern const CmdArg_t kFxu_Edge_FlexShadow_CombineShadow[];
extern const CmdArg_t kFxu_Edge_FlexShadow_DropShadow[];
extern const CmdArg_t kFxu_Edge_FlexShadow_DropShadowColor[];
extern const CmdArg_t kFxu_Edge_WipeCrop[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Multi[];
extern const CmdArg_t kFxu_Edge_WipeCrop_PatternSelect[];
extern const CmdArg_t kFxu_Edge_WipeCrop_PositionSize[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Aspect[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Rotation_Angle[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Rotation_Speed[];
extern const CmdArg_t kFxu_Edge_WipeCrop_HMod[];
extern const CmdArg_t kFxu_Edge_WipeCrop_VMod[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Edge[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Edge_Border[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Edge_Soft[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Edge_SoftBorder[];
extern const CmdArg_t kFxu_Edge_WipeCrop_BorderFill_FlatColor[];
extern const CmdArg_t kFxu_Edge_ColorMix[];
extern const CmdArg_t kFxu_Edge_ColorMix_Color1[];
extern const CmdArg_t kFxu_Edge_ColorMix_Color2[];
extern const CmdArg_t kFxu_Edge_ColorMix_Multi[];
extern const CmdArg_t kFxu_Edge_ColorMix_MixPatternSelect[];
extern const CmdArg_t kFxu_Edge_ColorMix_PositionSize[];
extern const CmdArg_t kFxu_Edge_ColorMix_Aspect[];
extern const CmdArg_t kFxu_Edge_ColorMix_Rotation_Angle[];
extern const CmdArg_t kFxu_Edge_ColorMix_Rotation_Speed[];
extern const CmdArg_t kFxu_Edge_ColorMix_HMod[];
extern const CmdArg_t kFxu_Edge_ColorMix_VMod[];
extern const CmdArg_t kFxu_VideoModify_DefocusBlur[];
extern const CmdArg_t kFxu_VideoModify_DefocusBlur_Defocus[];
extern const CmdArg_t kFxu_VideoModify_DefocusBlur_Blur[];
extern const CmdArg_t kFxu_VideoModify_MultiMove[];
extern const CmdArg_t kFxu_VideoModify_MultiMove_MultiMove[];
extern const CmdArg_t kFxu_VideoModify_ColorModify[];
extern const CmdArg_t kFxu_VideoModify_ColorModify_Sepia[];
extern const CmdArg_t kFxu_VideoModify_ColorModify_PosterSolar[];
extern const CmdArg_t kFxu_VideoModify_ColorModify_Contrast[];
extern const CmdArg_t kFxu_VideoModify_ColorModify_SepiaColor[];
extern const CmdArg_t kFxu_VideoModify_Mosaic[];
extern const CmdArg_t kFxu_VideoModify_Mosaic_Mosaic[];
extern const CmdArg_t kFxu_VideoModify_Mask[];
extern const CmdArg_t kFxu_VideoModify_Mask_Mask[];
extern const CmdArg_t kFxu_VideoModify_Mask_PositionSize[];
extern const CmdArg_t kFxu_VideoModify_Mask_Aspect[];
extern const CmdArg_t kFxu_VideoModify_Mask_Rotation_Angle[];
extern const CmdArg_t kFxu_VideoModify_Mask_Rotation_Speed[];
extern const CmdArg_t kFxu_VideoModify_Mask_PatternSelect[];
extern const CmdArg_t kFxu_Freeze_Freeze[];
extern const CmdArg_t kFxu_Freeze_Freeze_Freeze[];
extern const CmdArg_t kFxu_Freeze_Freeze_Freeze_TimeStrobe[];
extern const CmdArg_t kFxu_Freeze_Freeze_Freeze_Film[];
extern const CmdArg_t kFxu_InputOutput_Bkgd[];
extern const CmdArg_t kFxu_InputOutput_Bkgd_Bkgd[];
extern const CmdArg_t kFxu_InputOutput_Bkgd_BkgdFill[];
extern const CmdArg_t kFxu_InputOutput_VideoKey[];
extern const CmdArg_t kFxu_InputOutput_VideoKey_Front[];
extern const CmdArg_t kFxu_InputOutput_VideoKey_Back[];
extern const CmdArg_t kFxu_InputOutput_VideoKey_KeyDensity[];
extern const CmdArg_t kFxu_InputOutput_VideoKey_ShapedVideo[];
extern const CmdArg_t kFxu_InputOutput_VideoKey_FrontKey[];
extern const CmdArg_t kFxu_InputOutput_VideoKey_FrontKey_ExtKey[];
extern const CmdArg_t kFxu_InputOutput_VideoKey_BackKey[];
extern const CmdArg_t kFxu_InputOutput_VideoKey_BackKey_ExtKey[];
extern const CmdArg_t kFxu_InputOutput_Process[];
extern const CmdArg_t kFxu_InputOutput_Process_VideoFieldFrameMode[];
extern const CmdArg_t kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC[];
extern const CmdArg_t kFxu_InputOutput_Process_AntiMoireFilter[];
extern const CmdArg_t kFxu_InputOutput_Graphic[];
extern const CmdArg_t kFxu_InputOutput_Graphic_AutoErase[];
extern const CmdArg_t kFxu_InputOutput_Graphic_Scale[];
extern const CmdArg_t kFxu_InputOutput_Graphic_GraphicType[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Sharp[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Relief[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_EdgeMatte[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_CanvasType_Matte[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_ChromaType[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Metal[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Metal_Metal[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Metal_MetalMode_Variable[];
extern const CmdArg_t kFxu_EnhancedVideoModify_DimFade[];
extern const CmdArg_t kFxu_EnhancedVideoModify_DimFade_Dim[];
extern const CmdArg_t kFxu_EnhancedVideoModify_DimFade_FlatColor[];
extern const CmdArg_t kFxu_EnhancedVideoModify_DimFade_Fade[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Glow[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Glow_Glow[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Glow_Matte[];
extern const CmdArg_t kFxu_NonLinear[];
extern const CmdArg_t kFxu_NonLinear_Type[];
extern const CmdArg_t kFxu_NonLinear_Type_Wave[];
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Mode_HV[];
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Mode_Size[];
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Form[];
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Random[];
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Range[];
extern const CmdArg_t kFxu_NonLinear_Type_Wave_RangeEnvelope[];
extern const CmdArg_t kFxu_NonLinear_Type_MosaicGlass[];
extern const CmdArg_t kFxu_NonLinear_Type_MosaicGlass_Form[];
extern const CmdArg_t kFxu_NonLinear_Type_MosaicGlass_Random[];
extern const CmdArg_t kFxu_NonLinear_Type_Flag[];
extern const CmdArg_t kFxu_NonLinear_Type_Flag_Flag[];
extern const CmdArg_t kFxu_NonLinear_Type_Flag_Form[];
extern const CmdArg_t kFxu_NonLinear_Type_Flag_Random[];
extern const CmdArg_t kFxu_NonLinear_Type_Flag_Range[];
extern const CmdArg_t kFxu_NonLinear_Type_Flag_RangeEnvelope[];
extern const CmdArg_t kFxu_NonLinear_Type_Twist[];
extern const CmdArg_t kFxu_NonLinear_Type_Twist_Twist[];
extern const CmdArg_t kFxu_NonLinear_Type_Twist_Form[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Radial[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Angular[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Both[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Shape[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Form[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Random[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Range[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_RangeEnvelope[];
extern const CmdArg_t kFxu_NonLinear_Type_Rings[];
extern const CmdArg_t kFxu_NonLinear_Type_Rings_Pixel[];
extern const CmdArg_t kFxu_NonLinear_Type_Rings_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Rings_Transition[];
extern const CmdArg_t kFxu_NonLinear_Type_Rings_Partition[];
extern const CmdArg_t kFxu_NonLinear_Type_BrokenGlass[];
extern const CmdArg_t kFxu_NonLinear_Type_FlyingBars_Transition[];
extern const CmdArg_t kFxu_NonLinear_Type_Blind[];
extern const CmdArg_t kFxu_NonLinear_Type_Blind_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Blind_Transition[];
extern const CmdArg_t kFxu_NonLinear_Type_Blind_Partition[];
extern const CmdArg_t kFxu_NonLinear_Type_Split[];
extern const CmdArg_t kFxu_NonLinear_Type_Split_Mode[];
extern const CmdArg_t kFxu_NonLinear_Type_Split_Mode_Single[];
extern const CmdArg_t kFxu_NonLinear_Type_Split_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_SplitSlide_SplitSlide[];
extern const CmdArg_t kFxu_NonLinear_Type_SplitSlide_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Mirror[];
extern const CmdArg_t kFxu_NonLinear_Type_Mirror_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_MultiMirror_MultiMirror[];
extern const CmdArg_t kFxu_NonLinear_Type_MultiMirror_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope[];
extern const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope_Kaleidoscope[];
extern const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Lens[];
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Mode[];
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Circle[];
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Bar[];
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Cross[];
extern const CmdArg_t kFxu_NonLinear_Type_Circle[];
extern const CmdArg_t kFxu_NonLinear_Type_Circle_Circle[];
extern const CmdArg_t kFxu_NonLinear_Type_Panorama_Panorama[];
extern const CmdArg_t kFxu_NonLinear_Type_PageTurn[];
extern const CmdArg_t kFxu_NonLinear_Type_PageTurn_PageTurn[];
extern const CmdArg_t kFxu_NonLinear_Type_PageTurn_BackVideo[];
extern const CmdArg_t kFxu_NonLinear_Type_PageTurn_BackVideo_Flat[];
extern const CmdArg_t kFxu_NonLinear_Type_Roll[];
extern const CmdArg_t kFxu_NonLinear_Type_Cylinder[];
extern const CmdArg_t kFxu_NonLinear_Type_Cylinder_Cylinder[];
extern const CmdArg_t kFxu_NonLinear_Type_Sphere[];
extern const CmdArg_t kFxu_NonLinear_Type_Explosion[];
extern const CmdArg_t kFxu_NonLinear_Type_Explosion_Pixel[];
extern const CmdArg_t kFxu_NonLinear_Type_Explosion_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Explosion_Mode[];
extern const CmdArg_t kFxu_NonLinear_Type_Explosion_Mode_Circle[];
extern const CmdArg_t kFxu_NonLinear_Type_Swirl[];
extern const CmdArg_t kFxu_NonLinear_Type_Swirl_Swirl[];
extern const CmdArg_t kFxu_NonLinear_Type_Swirl_Pixel[];
extern const CmdArg_t kFxu_NonLinear_Type_Swirl_Position[];
extern const CmdArg_t kFxu_NonLinear_Type_Melt[];
extern const CmdArg_t kFxu_NonLinear_Type_Melt_Transition[];
extern const CmdArg_t kFxu_NonLinear_Type_Melt_Border[];
extern const CmdArg_t kFxu_NonLinear_Type_CharacterTrail[];
extern const CmdArg_t kFxu_NonLinear_Type_CharacterTrail_CharacterTrail[];
extern const CmdArg_t kFxu_NonLinear_Type_CharacterTrail_Pixel[];
extern const CmdArg_t kFxu_NonLinear_CornerPinning[];
extern const CmdArg_t kFxu_NonLinear_CornerPinning_CornerPinning[];
extern const CmdArg_t kFxu_NonLinear_CornerPinning_CornerPinning_CornerMarkerSelect[];
extern const CmdArg_t kFxu_NonLinear_CornerPinning_VideoThrough[];
extern const CmdArg_t kFxu_NonLinear_CornerPinning_ZoomEnable[];
extern const CmdArg_t kFxu_LightTrail_Lighting[];
extern const CmdArg_t kFxu_LightTrail_Lighting_Lighting[];
extern const CmdArg_t kFxu_LightTrail_Lighting_LightPattern[];
extern const CmdArg_t kFxu_LightTrail_Lighting_LightPattern_Plane[];
extern const CmdArg_t kFxu_LightTrail_Lighting_LightModify[];
extern const CmdArg_t kFxu_LightTrail_Lighting_ShadeModify[];
extern const CmdArg_t kFxu_LightTrail_Lighting_LightColor[];
extern const CmdArg_t kFxu_LightTrail_Lighting_ShadeColor[];
extern const CmdArg_t kFxu_LightTrail_Lighting_BarLightMode[];
extern const CmdArg_t kFxu_LightTrail_Lighting_BarDiffuseColor[];
extern const CmdArg_t kFxu_LightTrail_Trail[];
extern const CmdArg_t kFxu_LightTrail_Trail_Trail[];
extern const CmdArg_t kFxu_LightTrail_Trail_Dust[];
extern const CmdArg_t kFxu_LightTrail_Trail_TrailSource[];
extern const CmdArg_t kFxu_LightTrail_Trail_TrailSource_FlatColor[];
extern const CmdArg_t kFxu_LightTrail_Trail_TrailSource_HueRotate[];
extern const CmdArg_t kFxu_LightTrail_Trail_Defocus[];
extern const CmdArg_t kFxu_LightTrail_MotionDecay[];
extern const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecay[];
extern const CmdArg_t kFxu_LightTrail_MotionDecay_Dust[];
extern const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecaySource[];
extern const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecaySource_FlatColor[];
extern const CmdArg_t kFxu_LightTrail_KfStrobe[];
extern const CmdArg_t kFxu_LightTrail_KfStrobe_KfStrobe[];
extern const CmdArg_t kFxu_LightTrail_KfStrobe_Priority_Mix[];
extern const CmdArg_t kFxu_LightTrail_KfStrobe_Dust[];
extern const CmdArg_t kFxu_LightTrail_Wind[];
extern const CmdArg_t kFxu_LightTrail_Wind_Wind[];
extern const CmdArg_t kFxu_LightTrail_Wind_Modulation[];
extern const CmdArg_t kFxu_LightTrail_Wind_WindSource[];
extern const CmdArg_t kFxu_LightTrail_Wind_WindSource_FlatColor[];
extern const CmdArg_t kFxu_LightTrail_Wind_WindSource_HueRotate[];
extern const CmdArg_t kFxu_LightTrail_Wind_Dust[];
extern const CmdArg_t kFxu_LightTrail_Wind_Defocus[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_SpotLighting[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect_Texture[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TextureCyclic[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Exist[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name_Fxu1[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_CopySwap[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Light1[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Parallel[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Point[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Line[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Shape[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Shape_Angle[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Ring[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Ring_Angle[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_FlatColor[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_HueRotation[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Light2[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Parallel[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Point[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Line[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Shape[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Shape_Angle[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Ring[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Ring_Angle[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_FlatColor[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_HueRotation[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Light3[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Parallel[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Point[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Line[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Shape[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Shape_Angle[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Ring[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Ring_Angle[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_FlatColor[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_HueRotation[];
extern const CmdArg_t kFxu_Status[];
extern const CmdArg_t kFxu_Status_N3DParam_Local[];
extern const CmdArg_t kFxu_Edge_BeveledEdge_EdgeMode[];
extern const CmdArg_t kFxu_Edge_KeyBorder_KeyBorderFill[];
extern const CmdArg_t kFxu_Edge_ArtEdge_Rotation[];
extern const CmdArg_t kFxu_Edge_FlexShadow_FlexShadowFill[];
extern const CmdArg_t kFxu_Edge_WipeCrop_Rotation[];
extern const CmdArg_t kFxu_Edge_WipeCrop_BorderFill[];
extern const CmdArg_t kFxu_Edge_ColorMix_Rotation[];
extern const CmdArg_t kFxu_VideoModify[];
extern const CmdArg_t kFxu_VideoModify_Mask_Rotation[];
extern const CmdArg_t kFxu_Freeze[];
extern const CmdArg_t kFxu_InputOutput[];
extern const CmdArg_t kFxu_EnhancedVideoModify[];
extern const CmdArg_t kFxu_EnhancedVideoModify_Metal_MetalMode[];
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Mode[];
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode[];
extern const CmdArg_t kFxu_NonLinear_Type_FlyingBars[];
extern const CmdArg_t kFxu_NonLinear_Type_SplitSlide[];
extern const CmdArg_t kFxu_NonLinear_Type_MultiMirror[];
extern const CmdArg_t kFxu_NonLinear_Type_Panorama[];
extern const CmdArg_t kFxu_LightTrail[];
extern const CmdArg_t kFxu_LightTrail_KfStrobe_Priority[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode[];
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource[];

// FXU
const CmdArg_t kFxu[] = {
    LEVEL("0", 0, kFxu),
    LEVEL("1", CW(CW_FXUSENDCM, 1), kFxu),
    LEVEL("2", CW(CW_FXUSENDCM, 2), kFxu),
    LEVEL("3", CW(CW_FXUSENDCM, 3), kFxu),
    LEVEL("4", CW(CW_FXUSENDCM, 4), kFxu),
    LEVEL("5", CW(CW_FXUSENDCM, 5), kFxu),
    LEVEL("6", CW(CW_FXUSENDCM, 6), kFxu),
    LEVEL("7", CW(CW_FXUSENDCM, 7), kFxu),
    LEVEL("8", CW(CW_FXUSENDCM, 8), kFxu),
    LEVEL("9", CW(CW_FXUSENDCM, 9), kFxu),
    LEVEL("10", CW(CW_FXUSENDCM, 10), kFxu),
    LEVEL("11", CW(CW_FXUSENDCM, 11), kFxu),
    LEVEL("12", CW(CW_FXUSENDCM, 12), kFxu),
    LEVEL("13", CW(CW_FXUSENDCM, 13), kFxu),
    LEVEL("14", CW(CW_FXUSENDCM, 14), kFxu),
    LEVEL("15", CW(CW_FXUSENDCM, 15), kFxu),
    LEVEL("Non Linear/Corner Pin", 0, kFxu_NonLinear),
    LEVEL("Status", 0, kFxu_Status),
    LEVEL("Edge", 0, kFxu_Edge),
    LEVEL("Video Modify", 0, kFxu_VideoModify),
    LEVEL("Freeze", 0, kFxu_Freeze),
    LEVEL("Input/Output", 0, kFxu_InputOutput),
    LEVEL("Enhanced Video Modify", 0, kFxu_EnhancedVideoModify),
    LEVEL("Non Linear", 0, kFxu_NonLinear),
    LEVEL("Light/Trail", 0, kFxu_LightTrail),
    CMDARG_END,
};

// FXU@Status@3D Param
const CmdArg_t kFxu_Status_N3DParam[] = {
    LEVEL("Local", CW(CW_FXUCH, 0), kFxu_Status_N3DParam_Local),
    LEVEL("Global", CW(CW_FXUCH, 1), kFxu_Status_N3DParam_Local),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Size
const CmdArg_t kFxu_Status_N3DParam_Local_Size[] = {
    ROW("X", 0, 0x40, 0x20, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x24, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x28, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Aspect
const CmdArg_t kFxu_Status_N3DParam_Local_Aspect[] = {
    ROW("X", 0, 0x40, 0xC0, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0xC4, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x88, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Skew
const CmdArg_t kFxu_Status_N3DParam_Local_Skew[] = {
    ROW("X", 0, 0x40, 0x80, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x84, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Source Location
const CmdArg_t kFxu_Status_N3DParam_Local_SourceLocation[] = {
    ROW("X", 0, 0x40, 0x40, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x44, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x48, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Target Location
const CmdArg_t kFxu_Status_N3DParam_Local_TargetLocation[] = {
    ROW("X", 0, 0x40, 0x50, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x54, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x58, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Axis Location
const CmdArg_t kFxu_Status_N3DParam_Local_AxisLocation[] = {
    ROW("X", 0, 0x40, 0x10, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x14, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x18, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Source Rotation
const CmdArg_t kFxu_Status_N3DParam_Local_SourceRotation[] = {
    ROW("X", 0, 0x40, 0x60, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x64, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x68, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Target Rotation
const CmdArg_t kFxu_Status_N3DParam_Local_TargetRotation[] = {
    ROW("X", 0, 0x40, 0x70, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x74, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x78, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Source Spin
const CmdArg_t kFxu_Status_N3DParam_Local_SourceSpin[] = {
    ROW("X", 0, 0x40, 0xA0, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0xA4, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0xA8, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Target Spin
const CmdArg_t kFxu_Status_N3DParam_Local_TargetSpin[] = {
    ROW("X", 0, 0x40, 0xB0, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0xB4, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0xB8, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Perspective
const CmdArg_t kFxu_Status_N3DParam_Local_Perspective[] = {
    ROW("X", 0, 0x40, 0x90, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x94, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x98, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Target Loc/Size
const CmdArg_t kFxu_Status_N3DParam_Local_TargetLocSize[] = {
    ROW("X", 0, 0x40, 0x30, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Y", 0, 0x40, 0x34, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    ROW("Z", 0, 0x40, 0x38, nullptr, fxu_enc_long_std, fxu_dec_long_std, -1),
    CMDARG_END,
};

// FXU@Edge
const CmdArg_t kFxu_Edge[] = {
    LEVEL("Flex/Drop Shadow", 0, kFxu_Edge_FlexShadow),
    LEVEL("Border/Crop", 0, kFxu_Edge_BorderCrop),
    LEVEL("Beveled Edge", 0, kFxu_Edge_BeveledEdge),
    LEVEL("Key Border", 0, kFxu_Edge_KeyBorder),
    LEVEL("Art Edge", 0, kFxu_Edge_ArtEdge),
    LEVEL("Flex Shadow", 0, kFxu_Edge_FlexShadow),
    LEVEL("Wipe Crop", 0, kFxu_Edge_WipeCrop),
    LEVEL("Color Mix", 0, kFxu_Edge_ColorMix),
    CMDARG_END,
};

// FXU@Edge@Border/Crop
const CmdArg_t kFxu_Edge_BorderCrop[] = {
    ROW("Border", 0, 0x32, 0x12, kFxu_Edge_BorderCrop_Border, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Border Soft", 0, 0x32, 0x14, kFxu_Edge_BorderCrop_BorderSoft, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Crop", 0, 0x32, 0x16, kFxu_Edge_BorderCrop_Crop, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Edge Soft", 0, 0x32, 0x15, kFxu_Edge_BorderCrop_EdgeSoft, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Border Fill", 0, 0x34, 0x13, kFxu_Edge_BorderCrop_BorderFill, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Invert/Crop Process", 0, 0x34, 0xE0, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Border Color", 0, kFxu_Edge_BorderCrop_BorderColor),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Border
const CmdArg_t kFxu_Edge_BorderCrop_Border[] = {
    ROW("All", 0, 0x50, 0x00, nullptr, fxu_enc_border_all, fxu_dec_short_std, 58),
    ROW("H", 0, 0x50, 0x00, nullptr, fxu_enc_border_h, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0x00, nullptr, fxu_enc_border_v, fxu_dec_short_std, 103),
    ROW("Top", 0, 0x50, 0x03, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("Left", 0, 0x50, 0x01, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Right", 0, 0x50, 0x02, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Bottom", 0, 0x50, 0x04, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("Density", 0, 0x50, 0x14, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Border Soft
const CmdArg_t kFxu_Edge_BorderCrop_BorderSoft[] = {
    ROW("All", 0, 0x50, 0x00, nullptr, fxu_enc_bordersoft_all, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0x0F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Inner Soft", 0, 0x50, 0x0F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Outer Soft", 0, 0x50, 0x0A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Crop
const CmdArg_t kFxu_Edge_BorderCrop_Crop[] = {
    ROW("Top", 0, 0x50, 0x1C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 109),
    ROW("Left", 0, 0x50, 0x1A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 104),
    ROW("Right", 0, 0x50, 0x1B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 104),
    ROW("Bottom", 0, 0x50, 0x1D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 109),
    ROW("All", 0, 0x50, 0x00, nullptr, fxu_enc_crop_all, fxu_dec_short_std, 104),
    ROW("H", 0, 0x50, 0x00, nullptr, fxu_enc_crop_h, fxu_dec_short_std, 104),
    ROW("V", 0, 0x50, 0x00, nullptr, fxu_enc_crop_v, fxu_dec_short_std, 109),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Edge Soft
const CmdArg_t kFxu_Edge_BorderCrop_EdgeSoft[] = {
    ROW("Soft", 0, 0x50, 0x05, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Border Color
const CmdArg_t kFxu_Edge_BorderCrop_BorderColor[] = {
    ROW("Luminance", 0, 0x58, 0x00, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x01, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x02, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Border Fill
const CmdArg_t kFxu_Edge_BorderCrop_BorderFill[] = {
    LEVEL("Flat Color", 0, kFxu_Edge_BorderCrop_BorderColor),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge
const CmdArg_t kFxu_Edge_BeveledEdge[] = {
    ROW("Beveled Edge", 0, 0x32, 0xC0, kFxu_Edge_BeveledEdge_BeveledEdge, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Edge Mode", 0, 0x34, 0xC0, kFxu_Edge_BeveledEdge_EdgeMode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Edge Soft", 0, 0x32, 0xC1, kFxu_Edge_BeveledEdge_EdgeSoft, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Color Adjust", 0, kFxu_Edge_BeveledEdge_ColorAdjust),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Beveled Edge
const CmdArg_t kFxu_Edge_BeveledEdge_BeveledEdge[] = {
    ROW("All", 0, 0x50, 0x00, nullptr, fxu_enc_beveled_all, fxu_dec_short_std, 104),
    ROW("H", 0, 0x50, 0x00, nullptr, fxu_enc_beveled_h, fxu_dec_short_std, 104),
    ROW("V", 0, 0x50, 0x00, nullptr, fxu_enc_beveled_v, fxu_dec_short_std, 109),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Edge Mode@Light
const CmdArg_t kFxu_Edge_BeveledEdge_EdgeMode_Light[] = {
    ROW("All", 0, 0x50, 0x00, nullptr, fxu_enc_beveledintensity_all, fxu_dec_short_std, 56),
    ROW("Top", 0, 0x50, 0xA9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Left", 0, 0x50, 0xA7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Right", 0, 0x50, 0xA8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Bottom", 0, 0x50, 0xAA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Edge Soft
const CmdArg_t kFxu_Edge_BeveledEdge_EdgeSoft[] = {
    ROW("Inner Soft", 0, 0x50, 0xA4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Bound Soft", 0, 0x50, 0xA5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust[] = {
    ROW("Density", 0, 0x50, 0xA6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    LEVEL("All", 0, kFxu_Edge_BeveledEdge_ColorAdjust_All),
    LEVEL("Top", 0, kFxu_Edge_BeveledEdge_ColorAdjust_Top),
    LEVEL("Left", 0, kFxu_Edge_BeveledEdge_ColorAdjust_Left),
    LEVEL("Right", 0, kFxu_Edge_BeveledEdge_ColorAdjust_Right),
    LEVEL("Bottom", 0, kFxu_Edge_BeveledEdge_ColorAdjust_Bottom),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@All
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_All[] = {
    ROW("Lum", 0, 0x58, 0x00, nullptr, fxu_enc_beveledlum_all, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x00, nullptr, fxu_enc_beveledsat_all, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x00, nullptr, fxu_enc_beveledhue_all, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@Top
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Top[] = {
    ROW("Lum", 0, 0x58, 0x48, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x49, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x4A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@Left
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Left[] = {
    ROW("Lum", 0, 0x58, 0x40, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x41, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x42, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@Right
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Right[] = {
    ROW("Lum", 0, 0x58, 0x44, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x45, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x46, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@Bottom
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Bottom[] = {
    ROW("Lum", 0, 0x58, 0x4C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x4D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x4E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Key Border
const CmdArg_t kFxu_Edge_KeyBorder[] = {
    ROW("Key Border", 0, 0x32, 0xCC, kFxu_Edge_KeyBorder_KeyBorder, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Outline", 0, 0x32, 0xCD, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Key Border Fill", 0, 0x34, 0xC8, kFxu_Edge_KeyBorder_KeyBorderFill, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Edge@Key Border@Key Border
const CmdArg_t kFxu_Edge_KeyBorder_KeyBorder[] = {
    ROW("H", 0, 0x50, 0x160, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("V", 0, 0x50, 0x161, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("All", 0, 0x50, 0x160, nullptr, fxu_enc_keyborder_width_all, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0x162, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Density", 0, 0x50, 0x163, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Key Border@Key Border Fill@Flat Color
const CmdArg_t kFxu_Edge_KeyBorder_KeyBorderFill_FlatColor[] = {
    ROW("Lum", 0, 0x58, 0x60, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x61, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x62, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Art Edge
const CmdArg_t kFxu_Edge_ArtEdge[] = {
    ROW("Art Edge", 0, 0x32, 0xD8, kFxu_Edge_ArtEdge_ArtEdge, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Soft", 0, 0x32, 0xD9, kFxu_Edge_ArtEdge_Soft, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Round Corner", 0, 0x32, 0xDA, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Rotation", 0, 0x32, 0xDB, kFxu_Edge_ArtEdge_Rotation, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Art Edge Source", 0, 0x34, 0xCC, kFxu_Edge_ArtEdge_ArtEdgeSource, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Edge Position", 0, kFxu_Edge_ArtEdge_EdgePosition),
    LEVEL("Color Adjust", 0, kFxu_Edge_ArtEdge_ColorAdjust),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdge[] = {
    ROW("H", 0, 0x50, 0x180, nullptr, fxu_enc_artedge_width_h, fxu_dec_short_std, 75),
    ROW("V", 0, 0x50, 0x182, nullptr, fxu_enc_artedge_width_v, fxu_dec_short_std, 97),
    ROW("All", 0, 0x50, 0x180, nullptr, fxu_enc_artedge_width_all, fxu_dec_short_std, 75),
    ROW("Density", 0, 0x50, 0x18C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Top", 0, 0x50, 0x182, nullptr, fxu_enc_short_std, fxu_dec_short_std, 97),
    ROW("Left", 0, 0x50, 0x180, nullptr, fxu_enc_short_std, fxu_dec_short_std, 75),
    ROW("Right", 0, 0x50, 0x181, nullptr, fxu_enc_short_std, fxu_dec_short_std, 75),
    ROW("Bottom", 0, 0x50, 0x183, nullptr, fxu_enc_short_std, fxu_dec_short_std, 97),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Edge Position
const CmdArg_t kFxu_Edge_ArtEdge_EdgePosition[] = {
    ROW("Top", 0, 0x50, 0x186, nullptr, fxu_enc_short_std, fxu_dec_short_std, 109),
    ROW("Left", 0, 0x50, 0x184, nullptr, fxu_enc_short_std, fxu_dec_short_std, 104),
    ROW("Right", 0, 0x50, 0x185, nullptr, fxu_enc_short_std, fxu_dec_short_std, 104),
    ROW("Bottom", 0, 0x50, 0x187, nullptr, fxu_enc_short_std, fxu_dec_short_std, 109),
    ROW("All", 0, 0x50, 0x184, nullptr, fxu_enc_artedge_pos_all, fxu_dec_short_std, 104),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Soft
const CmdArg_t kFxu_Edge_ArtEdge_Soft[] = {
    ROW("Inner H", 0, 0x50, 0x188, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Inner V", 0, 0x50, 0x189, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Outer H", 0, 0x50, 0x18A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Outer V", 0, 0x50, 0x18B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("All", 0, 0x50, 0x18A, nullptr, fxu_enc_artedge_soft_all, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Rotation@Angle
const CmdArg_t kFxu_Edge_ArtEdge_Rotation_Angle[] = {
    ROW("Angle", 0, 0x50, 0x18F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Rotation@Speed
const CmdArg_t kFxu_Edge_ArtEdge_Rotation_Speed[] = {
    ROW("Speed", 0, 0x50, 0x190, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource[] = {
    LEVEL("Rainbow Matte", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_GradationMatte),
    LEVEL("Radial Rainbow", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_RadialGradation),
    LEVEL("Flat Color", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_FlatColor),
    LEVEL("Gradation Matte", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_GradationMatte),
    LEVEL("Radial Gradation", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_RadialGradation),
    LEVEL("Rainbow Gradation", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_RainbowGradation),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source@Flat Color
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_FlatColor[] = {
    ROW("Lum", 0, 0x58, 0x64, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x65, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x66, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source@Gradation Matte
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_GradationMatte[] = {
    ROW("H", 0, 0x50, 0x18D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0x18E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("Soft", 0, 0x50, 0x191, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source@Radial Gradation
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_RadialGradation[] = {
    ROW("Soft", 0, 0x50, 0x192, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source@Rainbow Gradation
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_RainbowGradation[] = {
    ROW("H", 0, 0x50, 0x18D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0x18E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("RBW Soft", 0, 0x50, 0x192, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("GRD Soft", 0, 0x50, 0x191, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Color Adjust
const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust[] = {
    LEVEL("Color 1", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_FlatColor),
    LEVEL("Color 2", 0, kFxu_Edge_ArtEdge_ColorAdjust_Color2),
    LEVEL("Color 3", 0, kFxu_Edge_ArtEdge_ColorAdjust_Color3),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Color Adjust@Color 2
const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust_Color2[] = {
    ROW("Lum", 0, 0x50, 0x193, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x50, 0x194, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue Ofst", 0, 0x50, 0x195, nullptr, fxu_enc_short_std, fxu_dec_short_std, 68),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Color Adjust@Color 3
const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust_Color3[] = {
    ROW("Lum", 0, 0x50, 0x196, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x50, 0x197, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue Ofst", 0, 0x50, 0x198, nullptr, fxu_enc_short_std, fxu_dec_short_std, 68),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow
const CmdArg_t kFxu_Edge_FlexShadow[] = {
    ROW("Flex Shadow", 0, 0x32, 0xE0, kFxu_Edge_FlexShadow_FlexShadow, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Flex Shadow Source", 0, 0x34, 0xD0, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Flex Shadow Fill", 0, 0x34, 0xD1, kFxu_Edge_FlexShadow_FlexShadowFill, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Combine Shadow", 0, 0x32, 0xE4, kFxu_Edge_FlexShadow_CombineShadow, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Drop Shadow", 0, 0x32, 0x108, kFxu_Edge_FlexShadow_DropShadow, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Drop Shadow Soft", 0, 0x32, 0x109, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Size", 0, kFxu_Edge_FlexShadow_Size),
    LEVEL("Axis Loc", 0, kFxu_Edge_FlexShadow_AxisLoc),
    LEVEL("Skew", 0, kFxu_Edge_FlexShadow_Skew),
    LEVEL("Perspective", 0, kFxu_Edge_FlexShadow_Perspective),
    LEVEL("Invert", 0, kFxu_Edge_FlexShadow_Invert),
    LEVEL("Drop Shadow Color", 0, kFxu_Edge_FlexShadow_DropShadowColor),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Flex Shadow
const CmdArg_t kFxu_Edge_FlexShadow_FlexShadow[] = {
    ROW("H", 0, 0x50, 0x1A4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0x1A5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("Size All", 0, 0x50, 0x1A2, nullptr, fxu_enc_flexshadow_size_all, fxu_dec_short_std, 71),
    ROW("Soft", 0, 0x50, 0x1AA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Density", 0, 0x50, 0x1AB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Flex Shadow Fill@Flat Color
const CmdArg_t kFxu_Edge_FlexShadow_FlexShadowFill_FlatColor[] = {
    ROW("Luminance", 0, 0x58, 0x68, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x69, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x6A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Size
const CmdArg_t kFxu_Edge_FlexShadow_Size[] = {
    ROW("Size H", 0, 0x50, 0x1A2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 71),
    ROW("Size V", 0, 0x50, 0x1A3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 71),
    ROW("Size All", 0, 0x50, 0x1A2, nullptr, fxu_enc_flexshadow_size_all, fxu_dec_short_std, 71),
    ROW("Soft", 0, 0x50, 0x1AA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Density", 0, 0x50, 0x1AB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Axis Loc
const CmdArg_t kFxu_Edge_FlexShadow_AxisLoc[] = {
    ROW("Axis Loc H", 0, 0x50, 0x1A0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Axis Loc V", 0, 0x50, 0x1A1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Skew
const CmdArg_t kFxu_Edge_FlexShadow_Skew[] = {
    ROW("Skew H", 0, 0x50, 0x1A6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Skew V", 0, 0x50, 0x1A7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Perspective
const CmdArg_t kFxu_Edge_FlexShadow_Perspective[] = {
    ROW("Perspective H", 0, 0x50, 0x1A8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Perspective V", 0, 0x50, 0x1A9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Invert
const CmdArg_t kFxu_Edge_FlexShadow_Invert[] = {
    ROW("H", 0, 0x32, 0xE1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("V", 0, 0x32, 0xE2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Combine Shadow
const CmdArg_t kFxu_Edge_FlexShadow_CombineShadow[] = {
    ROW("Density", 0, 0x50, 0x1AC, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Drop Shadow
const CmdArg_t kFxu_Edge_FlexShadow_DropShadow[] = {
    ROW("H", 0, 0x50, 0x200, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0x201, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("Density", 0, 0x50, 0x202, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Drop Shadow Color
const CmdArg_t kFxu_Edge_FlexShadow_DropShadowColor[] = {
    ROW("Luminance", 0, 0x58, 0x80, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x81, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x82, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop
const CmdArg_t kFxu_Edge_WipeCrop[] = {
    ROW("Wipe Crop", 0, 0x32, 0xF0, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Invert", 0, 0x32, 0xF1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Multi", 0, 0x32, 0xF6, kFxu_Edge_WipeCrop_Multi, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Rotation", 0, 0x32, 0xF2, kFxu_Edge_WipeCrop_Rotation, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("H Mod", 0, 0x32, 0xF7, kFxu_Edge_WipeCrop_HMod, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("V Mod", 0, 0x32, 0xF8, kFxu_Edge_WipeCrop_VMod, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Border Fill", 0, 0x34, 0xD9, kFxu_Edge_WipeCrop_BorderFill, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Pattern Select", 0, kFxu_Edge_WipeCrop_PatternSelect),
    LEVEL("Position/Size", 0, kFxu_Edge_WipeCrop_PositionSize),
    LEVEL("Aspect", 0, kFxu_Edge_WipeCrop_Aspect),
    LEVEL("Edge", 0, kFxu_Edge_WipeCrop_Edge),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Multi
const CmdArg_t kFxu_Edge_WipeCrop_Multi[] = {
    ROW("H Multi", 0, 0x50, 0x1DA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 12),
    ROW("V Multi", 0, 0x50, 0x1DB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 12),
    ROW("Invert Type", 0, 0x34, 0xDA, nullptr, fxu_enc_byte_knob, fxu_dec_byte_knob, -1),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Pattern Select
const CmdArg_t kFxu_Edge_WipeCrop_PatternSelect[] = {
    ROW("Size", 0, 0x50, 0x1D2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Pattern", 0, 0x34, 0xD8, nullptr, fxu_enc_byte_knob, fxu_dec_byte_knob, -1),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Position/Size
const CmdArg_t kFxu_Edge_WipeCrop_PositionSize[] = {
    ROW("H", 0, 0x50, 0x1D0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0x1D1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("Size", 0, 0x50, 0x1D2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Pattern", 0, 0x34, 0xD8, nullptr, fxu_enc_byte_knob, fxu_dec_byte_knob, -1),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Aspect
const CmdArg_t kFxu_Edge_WipeCrop_Aspect[] = {
    ROW("Aspect", 0, 0x50, 0x1D3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Rotation@Angle
const CmdArg_t kFxu_Edge_WipeCrop_Rotation_Angle[] = {
    ROW("Angle", 0, 0x50, 0x1D4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Rotation@Speed
const CmdArg_t kFxu_Edge_WipeCrop_Rotation_Speed[] = {
    ROW("Speed", 0, 0x50, 0x1D5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@H Mod
const CmdArg_t kFxu_Edge_WipeCrop_HMod[] = {
    ROW("Amp H", 0, 0x50, 0x1DC, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq H", 0, 0x50, 0x1DD, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Speed H", 0, 0x50, 0x1DE, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@V Mod
const CmdArg_t kFxu_Edge_WipeCrop_VMod[] = {
    ROW("Amp V", 0, 0x50, 0x1DF, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq V", 0, 0x50, 0x1E0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Speed V", 0, 0x50, 0x1E1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Edge
const CmdArg_t kFxu_Edge_WipeCrop_Edge[] = {
    ROW("Border", 0, 0x32, 0xF4, kFxu_Edge_WipeCrop_Edge_Border, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Soft", 0, 0x32, 0xF3, kFxu_Edge_WipeCrop_Edge_Soft, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Soft Border", 0, 0x32, 0xF5, kFxu_Edge_WipeCrop_Edge_SoftBorder, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Edge@Border
const CmdArg_t kFxu_Edge_WipeCrop_Edge_Border[] = {
    ROW("Width", 0, 0x50, 0x1D7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Edge@Soft
const CmdArg_t kFxu_Edge_WipeCrop_Edge_Soft[] = {
    ROW("Soft", 0, 0x50, 0x1D6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Edge@Soft Border
const CmdArg_t kFxu_Edge_WipeCrop_Edge_SoftBorder[] = {
    ROW("Width", 0, 0x50, 0x1D7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Inner Soft", 0, 0x50, 0x1D8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Outer Soft", 0, 0x50, 0x1D9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Border Fill@Flat Color
const CmdArg_t kFxu_Edge_WipeCrop_BorderFill_FlatColor[] = {
    ROW("Luminance", 0, 0x58, 0x78, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x79, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x7A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Color Mix
const CmdArg_t kFxu_Edge_ColorMix[] = {
    ROW("Color Invert", 0, 0x32, 0xE8, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Multi", 0, 0x32, 0xEA, kFxu_Edge_ColorMix_Multi, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Rotation", 0, 0x32, 0xE9, kFxu_Edge_ColorMix_Rotation, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("H Mod", 0, 0x32, 0xEB, kFxu_Edge_ColorMix_HMod, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("V Mod", 0, 0x32, 0xEC, kFxu_Edge_ColorMix_VMod, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Color1", 0, kFxu_Edge_ColorMix_Color1),
    LEVEL("Color2", 0, kFxu_Edge_ColorMix_Color2),
    LEVEL("Mix Pattern Select", 0, kFxu_Edge_ColorMix_MixPatternSelect),
    LEVEL("Position/Size", 0, kFxu_Edge_ColorMix_PositionSize),
    LEVEL("Aspect", 0, kFxu_Edge_ColorMix_Aspect),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Color1
const CmdArg_t kFxu_Edge_ColorMix_Color1[] = {
    ROW("Luminance", 0, 0x58, 0x70, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x71, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x72, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Color2
const CmdArg_t kFxu_Edge_ColorMix_Color2[] = {
    ROW("Luminance", 0, 0x58, 0x74, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x75, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x76, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Multi
const CmdArg_t kFxu_Edge_ColorMix_Multi[] = {
    ROW("H Multi", 0, 0x50, 0x1B8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 12),
    ROW("V Multi", 0, 0x50, 0x1B9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 12),
    ROW("Invert Type", 0, 0x34, 0xD5, nullptr, fxu_enc_byte_knob, fxu_dec_byte_knob, -1),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Mix Pattern Select
const CmdArg_t kFxu_Edge_ColorMix_MixPatternSelect[] = {
    ROW("Size", 0, 0x50, 0x1B2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0x1B6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Pattern", 0, 0x34, 0xD4, nullptr, fxu_enc_byte_knob, fxu_dec_byte_knob, -1),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Position/Size
const CmdArg_t kFxu_Edge_ColorMix_PositionSize[] = {
    ROW("H", 0, 0x50, 0x1B0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0x1B1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("Size", 0, 0x50, 0x1B2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0x1B6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Pattern", 0, 0x34, 0xD4, nullptr, fxu_enc_byte_knob, fxu_dec_byte_knob, -1),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Aspect
const CmdArg_t kFxu_Edge_ColorMix_Aspect[] = {
    ROW("Aspect", 0, 0x50, 0x1B3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Rotation@Angle
const CmdArg_t kFxu_Edge_ColorMix_Rotation_Angle[] = {
    ROW("Angle", 0, 0x50, 0x1B4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Rotation@Speed
const CmdArg_t kFxu_Edge_ColorMix_Rotation_Speed[] = {
    ROW("Speed", 0, 0x50, 0x1B5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Color Mix@H Mod
const CmdArg_t kFxu_Edge_ColorMix_HMod[] = {
    ROW("Amp H", 0, 0x50, 0x1BA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq H", 0, 0x50, 0x1BB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Speed H", 0, 0x50, 0x1BC, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Edge@Color Mix@V Mod
const CmdArg_t kFxu_Edge_ColorMix_VMod[] = {
    ROW("Amp V", 0, 0x50, 0x1BD, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq V", 0, 0x50, 0x1BE, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Speed V", 0, 0x50, 0x1BF, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Video Modify@Defocus/Blur
const CmdArg_t kFxu_VideoModify_DefocusBlur[] = {
    ROW("Defocus", 0, 0x32, 0x57, kFxu_VideoModify_DefocusBlur_Defocus, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Clean Defocus", 0, 0x32, 0x5B, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Defocus Mode", 0, 0x34, 0x58, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Blur", 0, 0x32, 0x56, kFxu_VideoModify_DefocusBlur_Blur, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Blur Mode", 0, 0x34, 0x59, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Video Modify@Defocus/Blur@Defocus
const CmdArg_t kFxu_VideoModify_DefocusBlur_Defocus[] = {
    ROW("All", 0, 0x50, 0x00, nullptr, fxu_enc_defocus_all, fxu_dec_short_std, 76),
    ROW("H", 0, 0x50, 0x00, nullptr, fxu_enc_defocus_h, fxu_dec_short_std, 76),
    ROW("V", 0, 0x50, 0x00, nullptr, fxu_enc_defocus_v, fxu_dec_short_std, 76),
    ROW("Video All", 0, 0x50, 0x00, nullptr, fxu_enc_defocus_videoall, fxu_dec_short_std, 76),
    ROW("Key All", 0, 0x50, 0x00, nullptr, fxu_enc_defocus_keyall, fxu_dec_short_std, 76),
    ROW("Video H", 0, 0x50, 0x6E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Video V", 0, 0x50, 0x70, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Key H", 0, 0x50, 0x6F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Key V", 0, 0x50, 0x71, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("V/K All", 0, 0x50, 0x00, nullptr, fxu_enc_defocus_all, fxu_dec_short_std, 76),
    ROW("V/K H", 0, 0x50, 0x00, nullptr, fxu_enc_defocus_h, fxu_dec_short_std, 76),
    ROW("V/K V", 0, 0x50, 0x00, nullptr, fxu_enc_defocus_v, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Video Modify@Defocus/Blur@Blur
const CmdArg_t kFxu_VideoModify_DefocusBlur_Blur[] = {
    ROW("All", 0, 0x50, 0x00, nullptr, fxu_enc_blur_all, fxu_dec_short_std, 76),
    ROW("H", 0, 0x50, 0x00, nullptr, fxu_enc_blur_h, fxu_dec_short_std, 76),
    ROW("V", 0, 0x50, 0x00, nullptr, fxu_enc_blur_v, fxu_dec_short_std, 76),
    ROW("Video All", 0, 0x50, 0x00, nullptr, fxu_enc_blur_videoall, fxu_dec_short_std, 76),
    ROW("Key All", 0, 0x50, 0x00, nullptr, fxu_enc_blur_keyall, fxu_dec_short_std, 76),
    ROW("Video H", 0, 0x50, 0x73, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Video V", 0, 0x50, 0x75, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Key H", 0, 0x50, 0x74, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Key V", 0, 0x50, 0x76, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("V/K All", 0, 0x50, 0x00, nullptr, fxu_enc_blur_all, fxu_dec_short_std, 76),
    ROW("V/K H", 0, 0x50, 0x00, nullptr, fxu_enc_blur_h, fxu_dec_short_std, 76),
    ROW("V/K V", 0, 0x50, 0x00, nullptr, fxu_enc_blur_v, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Video Modify@Multi Move
const CmdArg_t kFxu_VideoModify_MultiMove[] = {
    ROW("Multi Move", 0, 0x32, 0x52, kFxu_VideoModify_MultiMove_MultiMove, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Video Modify@Multi Move@Multi Move
const CmdArg_t kFxu_VideoModify_MultiMove_MultiMove[] = {
    ROW("Center X", 0, 0x50, 0x69, nullptr, fxu_enc_short_std, fxu_dec_short_std, 104),
    ROW("Center Y", 0, 0x50, 0x6A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 108),
    ROW("Size", 0, 0x50, 0x6B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Aspect", 0, 0x50, 0x6C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify
const CmdArg_t kFxu_VideoModify_ColorModify[] = {
    ROW("Sepia", 0, 0x32, 0x60, kFxu_VideoModify_ColorModify_Sepia, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mono", 0, 0x32, 0x61, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Poster/Solar", 0, 0x32, 0x00, kFxu_VideoModify_ColorModify_PosterSolar, fxu_enc_poster_solar, fxu_dec_byte_std, -1),
    LEVEL("Poster/Sola", 0, kFxu_VideoModify_ColorModify_PosterSolar),
    ROW("Poster", 0, 0x32, 0x65, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Solar", 0, 0x32, 0x64, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Sola", 0, 0x32, 0x64, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Nega Y", 0, 0x32, 0x66, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Nega C", 0, 0x32, 0x67, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Contrast", 0, 0x32, 0x00, kFxu_VideoModify_ColorModify_Contrast, fxu_enc_contrast, fxu_dec_byte_std, -1),
    ROW("ContrastY", 0, 0x32, 0x62, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("ContrastC", 0, 0x32, 0x63, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Sepia Color", 0, kFxu_VideoModify_ColorModify_SepiaColor),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify@Sepia
const CmdArg_t kFxu_VideoModify_ColorModify_Sepia[] = {
    ROW("Mix All", 0, 0x50, 0x00, nullptr, fxu_enc_sepia_mixall, fxu_dec_short_std, 76),
    ROW("Mix Y", 0, 0x50, 0x98, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Mix C", 0, 0x50, 0x99, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify@Poster/Solar
const CmdArg_t kFxu_VideoModify_ColorModify_PosterSolar[] = {
    ROW("Poster", 0, 0x50, 0x90, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Solar", 0, 0x50, 0x91, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sola", 0, 0x50, 0x91, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify@Contrast
const CmdArg_t kFxu_VideoModify_ColorModify_Contrast[] = {
    ROW("Y Clip", 0, 0x50, 0x92, nullptr, fxu_enc_short_std, fxu_dec_short_std, 80),
    ROW("Y Gain", 0, 0x50, 0x93, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Y Offset", 0, 0x50, 0x94, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("C Gain", 0, 0x50, 0x96, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify@Sepia Color
const CmdArg_t kFxu_VideoModify_ColorModify_SepiaColor[] = {
    ROW("Luminance", 0, 0x58, 0x24, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x25, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x26, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Video Modify@Mosaic
const CmdArg_t kFxu_VideoModify_Mosaic[] = {
    ROW("Mosaic", 0, 0x32, 0x68, kFxu_VideoModify_Mosaic_Mosaic, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Video Modify@Mosaic@Mosaic
const CmdArg_t kFxu_VideoModify_Mosaic_Mosaic[] = {
    ROW("Size", 0, 0x50, 0x9A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Aspect", 0, 0x50, 0x9B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Video Modify@Mask
const CmdArg_t kFxu_VideoModify_Mask[] = {
    ROW("Rotation", 0, 0x32, 0xD3, kFxu_VideoModify_Mask_Rotation, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Invert", 0, 0x32, 0xD2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Mask", 0, kFxu_VideoModify_Mask_Mask),
    LEVEL("Position/Size", 0, kFxu_VideoModify_Mask_PositionSize),
    LEVEL("Aspect", 0, kFxu_VideoModify_Mask_Aspect),
    LEVEL("Pattern Select", 0, kFxu_VideoModify_Mask_PatternSelect),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Mask
const CmdArg_t kFxu_VideoModify_Mask_Mask[] = {
    ROW("Effect Gp1", 0, 0x32, 0xD0, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Effect Gp2", 0, 0x32, 0xD1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Position/Size
const CmdArg_t kFxu_VideoModify_Mask_PositionSize[] = {
    ROW("X", 0, 0x50, 0x171, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Y", 0, 0x50, 0x172, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    ROW("Size", 0, 0x50, 0x173, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0x174, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Pattern", 0, 0x50, 0x170, nullptr, fxu_enc_short_std, fxu_dec_short_std, 11),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Aspect
const CmdArg_t kFxu_VideoModify_Mask_Aspect[] = {
    ROW("Aspect", 0, 0x50, 0x177, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Rotation@Angle
const CmdArg_t kFxu_VideoModify_Mask_Rotation_Angle[] = {
    ROW("Angle", 0, 0x50, 0x175, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Rotation@Speed
const CmdArg_t kFxu_VideoModify_Mask_Rotation_Speed[] = {
    ROW("Speed", 0, 0x50, 0x176, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Pattern Select
const CmdArg_t kFxu_VideoModify_Mask_PatternSelect[] = {
    LEVEL("Pattern", 0, kFxu_VideoModify_Mask_PositionSize),
    CMDARG_END,
};

// FXU@Freeze@Freeze
const CmdArg_t kFxu_Freeze_Freeze[] = {
    ROW("Freeze", 0, 0x00, 0x00, kFxu_Freeze_Freeze_Freeze, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Delegation", 0, 0x34, 0x30, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Video Timing", 0, 0x34, 0x32, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Key Timing", 0, 0x34, 0x33, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Freeze Timing", 0, 0x34, 0x32, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Freeze@Freeze@Freeze
const CmdArg_t kFxu_Freeze_Freeze_Freeze[] = {
    ROW("Hard Freeze", 0, 0x32, 0x31, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Time Strobe", 0, 0x32, 0x32, kFxu_Freeze_Freeze_Freeze_TimeStrobe, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Film", 0, 0x32, 0x33, kFxu_Freeze_Freeze_Freeze_Film, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Freeze@Freeze@Freeze@Time Strobe
const CmdArg_t kFxu_Freeze_Freeze_Freeze_TimeStrobe[] = {
    ROW("Duration", 0, 0x50, 0x31, nullptr, fxu_enc_short_std, fxu_dec_short_std, 130),
    ROW("Live", 0, 0x50, 0x32, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Freeze@Freeze@Freeze@Film
const CmdArg_t kFxu_Freeze_Freeze_Freeze_Film[] = {
    ROW("Film", 0, 0x50, 0x33, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Input/Output@Bkgd
const CmdArg_t kFxu_InputOutput_Bkgd[] = {
    ROW("Bkgd", 0, 0x32, 0x10, kFxu_InputOutput_Bkgd_Bkgd, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Bkgd Fill", 0, 0x34, 0x10, kFxu_InputOutput_Bkgd_BkgdFill, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Input/Output@Bkgd@Bkgd
const CmdArg_t kFxu_InputOutput_Bkgd_Bkgd[] = {
    ROW("Luminance", 0, 0x58, 0x04, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x05, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x06, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Input/Output@Bkgd@Bkgd Fill
const CmdArg_t kFxu_InputOutput_Bkgd_BkgdFill[] = {
    LEVEL("Flat Color", 0, kFxu_InputOutput_Bkgd_Bkgd),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key
const CmdArg_t kFxu_InputOutput_VideoKey[] = {
    ROW("Separate Side", 0, 0x32, 0x70, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Wrap Around", 0, 0x32, 0x5F, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Key Density", 0, 0x32, 0x7E, kFxu_InputOutput_VideoKey_KeyDensity, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Front Key", 0, 0x34, 0x70, kFxu_InputOutput_VideoKey_FrontKey, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Back Key", 0, 0x34, 0x71, kFxu_InputOutput_VideoKey_BackKey, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Front", 0, kFxu_InputOutput_VideoKey_Front),
    LEVEL("Back", 0, kFxu_InputOutput_VideoKey_Back),
    LEVEL("Shaped Video", 0, kFxu_InputOutput_VideoKey_ShapedVideo),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Front
const CmdArg_t kFxu_InputOutput_VideoKey_Front[] = {
    ROW("H Invert", 0, 0x32, 0x7A, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("V Invert", 0, 0x32, 0x7B, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Back
const CmdArg_t kFxu_InputOutput_VideoKey_Back[] = {
    ROW("H Invert", 0, 0x32, 0x71, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("V Invert", 0, 0x32, 0x72, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Key Density
const CmdArg_t kFxu_InputOutput_VideoKey_KeyDensity[] = {
    ROW("Key Density", 0, 0x50, 0x80, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Shaped Video
const CmdArg_t kFxu_InputOutput_VideoKey_ShapedVideo[] = {
    ROW("Front", 0, 0x32, 0x20, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Back", 0, 0x32, 0x21, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Output", 0, 0x32, 0x22, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Front Key
const CmdArg_t kFxu_InputOutput_VideoKey_FrontKey[] = {
    LEVEL("Lum Key", 0, kFxu_InputOutput_VideoKey_FrontKey_ExtKey),
    LEVEL("Ext Key", 0, kFxu_InputOutput_VideoKey_FrontKey_ExtKey),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Front Key@Ext Key
const CmdArg_t kFxu_InputOutput_VideoKey_FrontKey_ExtKey[] = {
    ROW("Clip", 0, 0x50, 0x81, nullptr, fxu_enc_short_std, fxu_dec_short_std, 69),
    ROW("Gain", 0, 0x50, 0x82, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Back Key
const CmdArg_t kFxu_InputOutput_VideoKey_BackKey[] = {
    LEVEL("Lum Key", 0, kFxu_InputOutput_VideoKey_BackKey_ExtKey),
    LEVEL("Ext Key", 0, kFxu_InputOutput_VideoKey_BackKey_ExtKey),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Back Key@Ext Key
const CmdArg_t kFxu_InputOutput_VideoKey_BackKey_ExtKey[] = {
    ROW("Clip", 0, 0x50, 0x84, nullptr, fxu_enc_short_std, fxu_dec_short_std, 69),
    ROW("Gain", 0, 0x50, 0x85, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Input/Output@Process
const CmdArg_t kFxu_InputOutput_Process[] = {
    ROW("Video Field/Frame Mode", 0, 0x34, 0x18, kFxu_InputOutput_Process_VideoFieldFrameMode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Key Field/Frame Mode", 0, kFxu_InputOutput_Process_VideoFieldFrameMode),
    ROW("Interpolation Mode", 0, 0x34, 0x1B, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Filter Mode", 0, 0x34, 0x1C, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Anti Moire Filter", 0, 0x32, 0x7F, kFxu_InputOutput_Process_AntiMoireFilter, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Input/Output@Process@Video Field/Frame Mode
const CmdArg_t kFxu_InputOutput_Process_VideoFieldFrameMode[] = {
    LEVEL("Adaptive Y", 0, kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC),
    LEVEL("Adaptive", 0, kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC),
    LEVEL("Adaptive Y/C", 0, kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC),
    CMDARG_END,
};

// FXU@Input/Output@Process@Video Field/Frame Mode@Adaptive Y/C
const CmdArg_t kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC[] = {
    ROW("Mode", 0, 0x34, 0x1A, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Input/Output@Process@Anti Moire Filter
const CmdArg_t kFxu_InputOutput_Process_AntiMoireFilter[] = {
    ROW("Moire", 0, 0x34, 0x1D, nullptr, fxu_enc_byte_knob, fxu_dec_byte_knob, -1),
    CMDARG_END,
};

// FXU@Input/Output@Graphic
const CmdArg_t kFxu_InputOutput_Graphic[] = {
    ROW("Graphic", 0, 0x12, 0x80, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Auto Erase", 0, 0x12, 0x89, kFxu_InputOutput_Graphic_AutoErase, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Scale", 0, 0x12, 0x88, kFxu_InputOutput_Graphic_Scale, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Monitor Out", 0, 0x12, 0x8A, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Axis", 0, 0x12, 0x83, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Axis Name", 0, 0x12, 0x85, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Ch ID", 0, 0x12, 0x82, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Wire Frame", 0, 0x12, 0x81, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Grid", 0, 0x12, 0x84, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Light", 0, 0x12, 0x86, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Flex Shadow Center", 0, 0x12, 0x8B, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Graphic Type", 0, kFxu_InputOutput_Graphic_GraphicType),
    CMDARG_END,
};

// FXU@Input/Output@Graphic@Auto Erase
const CmdArg_t kFxu_InputOutput_Graphic_AutoErase[] = {
    ROW("Recover Time", 0, 0x15, 0x81, nullptr, fxu_enc_short_std, fxu_dec_short_std, 126),
    CMDARG_END,
};

// FXU@Input/Output@Graphic@Scale
const CmdArg_t kFxu_InputOutput_Graphic_Scale[] = {
    ROW("Scale", 0, 0x15, 0x80, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Input/Output@Graphic@Graphic Type
const CmdArg_t kFxu_InputOutput_Graphic_GraphicType[] = {
    ROW("Axis", 0, 0x12, 0x83, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Axis Name", 0, 0x12, 0x85, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Ch ID", 0, 0x12, 0x82, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Wire Frame", 0, 0x12, 0x81, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Grid", 0, 0x12, 0x84, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Flex Shadow Center", 0, 0x12, 0x8B, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch
const CmdArg_t kFxu_EnhancedVideoModify_Sketch[] = {
    ROW("Sketch", 0, 0x32, 0x24, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Sketch Mode", 0, 0x34, 0xB8, kFxu_EnhancedVideoModify_Sketch_SketchMode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Nega", 0, 0x32, 0x25, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Canvas Type", 0, 0x34, 0xB9, kFxu_EnhancedVideoModify_Sketch_ChromaType, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Chroma Type", 0, 0x34, 0xBA, kFxu_EnhancedVideoModify_Sketch_ChromaType, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mask", 0, 0x32, 0xD0, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Edge Matte", 0, kFxu_EnhancedVideoModify_Sketch_EdgeMatte),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Sketch Mode
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode[] = {
    LEVEL("Edge Color", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch),
    LEVEL("Draw", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch),
    LEVEL("Sketch", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch),
    LEVEL("Sharp", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Sharp),
    LEVEL("Relief", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Relief),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Sketch Mode@Sketch
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch[] = {
    ROW("Mix", 0, 0x50, 0x142, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Clip", 0, 0x50, 0x140, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Gain", 0, 0x50, 0x141, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("C Gain", 0, 0x50, 0x143, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Sketch Mode@Sharp
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Sharp[] = {
    ROW("H", 0, 0x50, 0x146, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("V", 0, 0x50, 0x147, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("All", 0, 0x50, 0x146, nullptr, fxu_enc_sketchsharp_all, fxu_dec_short_std, 76),
    ROW("Coring", 0, 0x50, 0x148, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Sketch Mode@Relief
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Relief[] = {
    ROW("Mix", 0, 0x50, 0x142, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Angle", 0, 0x50, 0x145, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Gain", 0, 0x50, 0x141, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Offset", 0, 0x50, 0x144, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Edge Matte
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_EdgeMatte[] = {
    ROW("Lum", 0, 0x58, 0x50, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x51, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x52, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Canvas Type@Matte
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_CanvasType_Matte[] = {
    ROW("Lum", 0, 0x58, 0x54, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x55, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x56, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Chroma Type
// FXU@Enhanced Video Modify@Sketch@Canvas Type
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_ChromaType[] = {
    LEVEL("Matte", 0, kFxu_EnhancedVideoModify_Sketch_CanvasType_Matte),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Metal
const CmdArg_t kFxu_EnhancedVideoModify_Metal[] = {
    ROW("Metal", 0, 0x32, 0x28, kFxu_EnhancedVideoModify_Metal_Metal, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Metal Mode", 0, 0x34, 0xC4, kFxu_EnhancedVideoModify_Metal_MetalMode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mask", 0, 0x32, 0xD0, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Metal@Metal
const CmdArg_t kFxu_EnhancedVideoModify_Metal_Metal[] = {
    ROW("Mix Ratio", 0, 0x50, 0x150, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Y Clip", 0, 0x50, 0x151, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Y Gain", 0, 0x50, 0x152, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Y Offset", 0, 0x50, 0x153, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Metal@Metal Mode@Variable
const CmdArg_t kFxu_EnhancedVideoModify_Metal_MetalMode_Variable[] = {
    ROW("Sat", 0, 0x58, 0x59, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x5A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Dim & Fade
const CmdArg_t kFxu_EnhancedVideoModify_DimFade[] = {
    ROW("Dim", 0, 0x32, 0x38, kFxu_EnhancedVideoModify_DimFade_Dim, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Fade", 0, 0x32, 0x3C, kFxu_EnhancedVideoModify_DimFade_Fade, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Flat Color", 0, kFxu_EnhancedVideoModify_DimFade_FlatColor),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Dim & Fade@Dim
const CmdArg_t kFxu_EnhancedVideoModify_DimFade_Dim[] = {
    ROW("Start", 0, 0x50, 0x88, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Gain", 0, 0x50, 0x89, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Dim & Fade@Flat Color
const CmdArg_t kFxu_EnhancedVideoModify_DimFade_FlatColor[] = {
    ROW("Lum", 0, 0x58, 0x2C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x2D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x2E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Dim & Fade@Fade
const CmdArg_t kFxu_EnhancedVideoModify_DimFade_Fade[] = {
    ROW("Start", 0, 0x50, 0x8C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Gain", 0, 0x50, 0x8D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Glow
const CmdArg_t kFxu_EnhancedVideoModify_Glow[] = {
    ROW("Glow", 0, 0x32, 0xC4, kFxu_EnhancedVideoModify_Glow_Glow, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Glow Invert", 0, 0x32, 0xC5, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mask", 0, 0x32, 0xD1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Matte", 0, kFxu_EnhancedVideoModify_Glow_Matte),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Glow@Glow
const CmdArg_t kFxu_EnhancedVideoModify_Glow_Glow[] = {
    ROW("Clip", 0, 0x50, 0x158, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Gain", 0, 0x50, 0x159, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Soft", 0, 0x50, 0x15A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Glow@Matte
const CmdArg_t kFxu_EnhancedVideoModify_Glow_Matte[] = {
    ROW("Lum", 0, 0x58, 0x5C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x5D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x5E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Non Linear
const CmdArg_t kFxu_NonLinear[] = {
    ROW("Type", 0, 0xA0, 0x00, kFxu_NonLinear_Type, fxu_enc_nonlinear, fxu_dec_nonlinear, -1),
    ROW("Non Linear", 0, 0xA0, 0x00, kFxu_NonLinear_Type, fxu_enc_nonlinear, fxu_dec_nonlinear, -1),
    LEVEL("Corner Pinning", 0, kFxu_NonLinear_CornerPinning),
    CMDARG_END,
};

// FXU@Non Linear@Type
const CmdArg_t kFxu_NonLinear_Type[] = {
    ROW("Wave", 0, 0x00, 0x00, kFxu_NonLinear_Type_Wave, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mosaic Glass", 0, 0x00, 0x00, kFxu_NonLinear_Type_MosaicGlass, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Flag", 0, 0x00, 0x00, kFxu_NonLinear_Type_Flag, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Twist", 0, 0x00, 0x00, kFxu_NonLinear_Type_Twist, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Ripple", 0, 0x00, 0x00, kFxu_NonLinear_Type_Ripple, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Rings", 0, 0x00, 0x00, kFxu_NonLinear_Type_Rings, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Broken Glass", 0, 0x00, 0x00, kFxu_NonLinear_Type_BrokenGlass, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Flying Bars", 0, 0x00, 0x00, kFxu_NonLinear_Type_FlyingBars, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Blind", 0, 0x00, 0x00, kFxu_NonLinear_Type_Blind, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Split", 0, 0x00, 0x00, kFxu_NonLinear_Type_Split, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Split Slide", 0, 0x00, 0x00, kFxu_NonLinear_Type_SplitSlide, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mirror", 0, 0x00, 0x00, kFxu_NonLinear_Type_Mirror, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Multi Mirror", 0, 0x00, 0x00, kFxu_NonLinear_Type_MultiMirror, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Kaleidoscope", 0, 0x00, 0x00, kFxu_NonLinear_Type_Kaleidoscope, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Lens", 0, 0x00, 0x00, kFxu_NonLinear_Type_Lens, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Circle", 0, 0x00, 0x00, kFxu_NonLinear_Type_Circle, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Panorama", 0, 0x00, 0x00, kFxu_NonLinear_Type_Panorama, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Page Turn", 0, 0x00, 0x00, kFxu_NonLinear_Type_PageTurn, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Roll", 0, 0x00, 0x00, kFxu_NonLinear_Type_Roll, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Cylinder", 0, 0x00, 0x00, kFxu_NonLinear_Type_Cylinder, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Sphere", 0, 0x00, 0x00, kFxu_NonLinear_Type_Sphere, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Explosion", 0, 0x00, 0x00, kFxu_NonLinear_Type_Explosion, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Swirl", 0, 0x00, 0x00, kFxu_NonLinear_Type_Swirl, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Melt", 0, 0x00, 0x00, kFxu_NonLinear_Type_Melt, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Character Trail", 0, 0x00, 0x00, kFxu_NonLinear_Type_CharacterTrail, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave
const CmdArg_t kFxu_NonLinear_Type_Wave[] = {
    ROW("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Wave_Mode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Lock", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Random", 0, 0x32, 0xA2, kFxu_NonLinear_Type_Wave_Random, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range", 0, 0x32, 0xA3, kFxu_NonLinear_Type_Wave_Range, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Envelope", 0, 0x32, 0xA6, kFxu_NonLinear_Type_Wave_RangeEnvelope, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Rev H", 0, 0x32, 0xA4, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Rev V", 0, 0x32, 0xA5, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Form", 0, kFxu_NonLinear_Type_Wave_Form),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Mode@H&V
// FXU@Non Linear@Type@Mosaic Glass@Mosaic Glass
const CmdArg_t kFxu_NonLinear_Type_Wave_Mode_HV[] = {
    ROW("Amp H", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset H", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 57),
    ROW("Speed H", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Amp V", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq V", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset V", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 57),
    ROW("Speed V", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Slant", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Mode@Size
const CmdArg_t kFxu_NonLinear_Type_Wave_Mode_Size[] = {
    ROW("Amp H", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset H", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 57),
    ROW("Speed H", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Slant", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Form
const CmdArg_t kFxu_NonLinear_Type_Wave_Form[] = {
    ROW("Form H", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Form V", 0, 0x34, 0xA3, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Form", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Random
const CmdArg_t kFxu_NonLinear_Type_Wave_Random[] = {
    ROW("Random All", 0, 0x50, 0x00, nullptr, fxu_enc_wave_random_all, fxu_dec_short_std, 76),
    ROW("Random H", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random V", 0, 0x50, 0xEA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Range
// FXU@Non Linear@Type@Mosaic Glass@Range
const CmdArg_t kFxu_NonLinear_Type_Wave_Range[] = {
    ROW("Size H", 0, 0x50, 0xEB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset H", 0, 0x50, 0xED, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Size V", 0, 0x50, 0xEC, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset V", 0, 0x50, 0xEE, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Size", 0, 0x50, 0xEB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xED, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Range Envelope
// FXU@Non Linear@Type@Mosaic Glass@Range Envelope
const CmdArg_t kFxu_NonLinear_Type_Wave_RangeEnvelope[] = {
    ROW("Envelope H", 0, 0x50, 0xEF, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Envelope V", 0, 0x50, 0xF0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Envelope", 0, 0x50, 0xEF, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mosaic Glass
const CmdArg_t kFxu_NonLinear_Type_MosaicGlass[] = {
    ROW("Lock", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Random", 0, 0x32, 0xA2, kFxu_NonLinear_Type_MosaicGlass_Random, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range", 0, 0x32, 0xA3, kFxu_NonLinear_Type_Wave_Range, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Envelope", 0, 0x32, 0xA6, kFxu_NonLinear_Type_Wave_RangeEnvelope, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Rev H", 0, 0x32, 0xA4, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Rev V", 0, 0x32, 0xA5, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Mosaic Glass", 0, kFxu_NonLinear_Type_Wave_Mode_HV),
    LEVEL("Form", 0, kFxu_NonLinear_Type_MosaicGlass_Form),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mosaic Glass@Form
const CmdArg_t kFxu_NonLinear_Type_MosaicGlass_Form[] = {
    ROW("Form H", 0, 0x34, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Form V", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Form", 0, 0x34, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mosaic Glass@Random
const CmdArg_t kFxu_NonLinear_Type_MosaicGlass_Random[] = {
    ROW("Random All", 0, 0x50, 0x00, nullptr, fxu_enc_mosaicglass_random_all, fxu_dec_short_std, 76),
    ROW("Random H", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random V", 0, 0x50, 0xEA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag
const CmdArg_t kFxu_NonLinear_Type_Flag[] = {
    ROW("Lock", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Random", 0, 0x32, 0xA2, kFxu_NonLinear_Type_Flag_Random, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range", 0, 0x32, 0xA3, kFxu_NonLinear_Type_Flag_Range, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Envelope", 0, 0x32, 0xA5, kFxu_NonLinear_Type_Flag_RangeEnvelope, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Rev", 0, 0x32, 0xA4, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Flag", 0, kFxu_NonLinear_Type_Flag_Flag),
    LEVEL("Form", 0, kFxu_NonLinear_Type_Flag_Form),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Flag
const CmdArg_t kFxu_NonLinear_Type_Flag_Flag[] = {
    ROW("Amp", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 57),
    ROW("Speed", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Slant", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Form
const CmdArg_t kFxu_NonLinear_Type_Flag_Form[] = {
    ROW("Form", 0, 0x34, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Random
const CmdArg_t kFxu_NonLinear_Type_Flag_Random[] = {
    ROW("Random", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Range
const CmdArg_t kFxu_NonLinear_Type_Flag_Range[] = {
    ROW("Size", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Range Envelope
const CmdArg_t kFxu_NonLinear_Type_Flag_RangeEnvelope[] = {
    ROW("Envelope", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Twist
const CmdArg_t kFxu_NonLinear_Type_Twist[] = {
    ROW("Lock", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Twist", 0, kFxu_NonLinear_Type_Twist_Twist),
    LEVEL("Form", 0, kFxu_NonLinear_Type_Twist_Form),
    CMDARG_END,
};

// FXU@Non Linear@Type@Twist@Twist
const CmdArg_t kFxu_NonLinear_Type_Twist_Twist[] = {
    ROW("Amp H", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset H", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Slant", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Amp V", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq V", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset V", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 57),
    ROW("Speed V", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Twist@Form
const CmdArg_t kFxu_NonLinear_Type_Twist_Form[] = {
    ROW("Form H", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Form V", 0, 0x34, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple
const CmdArg_t kFxu_NonLinear_Type_Ripple[] = {
    ROW("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Ripple_Mode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Lock", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Random", 0, 0x32, 0xA3, kFxu_NonLinear_Type_Ripple_Random, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Plus Only", 0, 0x32, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range", 0, 0x32, 0xA4, kFxu_NonLinear_Type_Ripple_Range, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Envelope", 0, 0x32, 0xA7, kFxu_NonLinear_Type_Ripple_RangeEnvelope, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Rev R", 0, 0x32, 0xA5, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Range Rev A", 0, 0x32, 0xA6, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Form", 0, kFxu_NonLinear_Type_Ripple_Form),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Ripple_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode@Radial
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Radial[] = {
    ROW("Amp R", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq R", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset R", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Speed R", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Amp A", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode@Angular
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Angular[] = {
    ROW("Amp A", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq A", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset A", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Speed A", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Amp R", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode@Both
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Both[] = {
    ROW("Amp R", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq R", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset R", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Speed R", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Amp A", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq A", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset A", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Speed A", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode@Shape
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Shape[] = {
    ROW("Amp R", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq R", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset R", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Speed R", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Shape", 0, 0x34, 0xA4, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Aspect", 0, 0x50, 0xEA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Angle", 0, 0x50, 0xEB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Form
const CmdArg_t kFxu_NonLinear_Type_Ripple_Form[] = {
    ROW("Form R", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Form A", 0, 0x34, 0xA3, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Form", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Random
const CmdArg_t kFxu_NonLinear_Type_Ripple_Random[] = {
    ROW("Random All", 0, 0x50, 0x00, nullptr, fxu_enc_ripple_random_all, fxu_dec_short_std, 76),
    ROW("Random R", 0, 0x50, 0xEC, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random A", 0, 0x50, 0xED, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xEC, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Position
const CmdArg_t kFxu_NonLinear_Type_Ripple_Position[] = {
    ROW("H", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Range
const CmdArg_t kFxu_NonLinear_Type_Ripple_Range[] = {
    ROW("Size R", 0, 0x50, 0xEE, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset R", 0, 0x50, 0xF0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Size A", 0, 0x50, 0xEF, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset A", 0, 0x50, 0xF1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Size", 0, 0x50, 0xEE, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xF0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Range Envelope
const CmdArg_t kFxu_NonLinear_Type_Ripple_RangeEnvelope[] = {
    ROW("Envelope R", 0, 0x50, 0xF2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Envelope A", 0, 0x50, 0xF3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Envelope", 0, 0x50, 0xF2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings
const CmdArg_t kFxu_NonLinear_Type_Rings[] = {
    ROW("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_Rings_Pixel, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Rings_Position),
    LEVEL("Transition", 0, kFxu_NonLinear_Type_Rings_Transition),
    LEVEL("Partition", 0, kFxu_NonLinear_Type_Rings_Partition),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings@Pixel
// FXU@Non Linear@Type@Broken Glass@Pixel
// FXU@Non Linear@Type@Melt@Pixel
const CmdArg_t kFxu_NonLinear_Type_Rings_Pixel[] = {
    ROW("Density", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings@Position
// FXU@Non Linear@Type@Broken Glass@Position
const CmdArg_t kFxu_NonLinear_Type_Rings_Position[] = {
    ROW("H", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 102),
    ROW("V", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 104),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings@Transition
// FXU@Non Linear@Type@Broken Glass@Transition
const CmdArg_t kFxu_NonLinear_Type_Rings_Transition[] = {
    ROW("Transition", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Spiral", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 67),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings@Partition
// FXU@Non Linear@Type@Broken Glass@Partition
// FXU@Non Linear@Type@Flying Bars@Partition
const CmdArg_t kFxu_NonLinear_Type_Rings_Partition[] = {
    ROW("Width", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Angle", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Broken Glass
const CmdArg_t kFxu_NonLinear_Type_BrokenGlass[] = {
    ROW("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_Rings_Pixel, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Direction", 0, 0x32, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Rings_Position),
    LEVEL("Transition", 0, kFxu_NonLinear_Type_Rings_Transition),
    LEVEL("Partition", 0, kFxu_NonLinear_Type_Rings_Partition),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flying Bars@Transition
const CmdArg_t kFxu_NonLinear_Type_FlyingBars_Transition[] = {
    ROW("Transition", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Angle", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Blind
const CmdArg_t kFxu_NonLinear_Type_Blind[] = {
    ROW("Mode", 0, 0x34, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Blind_Position),
    LEVEL("Transition", 0, kFxu_NonLinear_Type_Blind_Transition),
    LEVEL("Partition", 0, kFxu_NonLinear_Type_Blind_Partition),
    CMDARG_END,
};

// FXU@Non Linear@Type@Blind@Position
const CmdArg_t kFxu_NonLinear_Type_Blind_Position[] = {
    ROW("H", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    CMDARG_END,
};

// FXU@Non Linear@Type@Blind@Transition
const CmdArg_t kFxu_NonLinear_Type_Blind_Transition[] = {
    ROW("Rotation", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Perspective", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Blind@Partition
const CmdArg_t kFxu_NonLinear_Type_Blind_Partition[] = {
    ROW("Width", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 102),
    ROW("Angle", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("No", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Phase", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split
const CmdArg_t kFxu_NonLinear_Type_Split[] = {
    ROW("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Split_Mode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Split_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split@Mode
const CmdArg_t kFxu_NonLinear_Type_Split_Mode[] = {
    LEVEL("Double", 0, kFxu_NonLinear_Type_Split_Mode_Single),
    LEVEL("Single", 0, kFxu_NonLinear_Type_Split_Mode_Single),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split@Mode@Single
const CmdArg_t kFxu_NonLinear_Type_Split_Mode_Single[] = {
    ROW("Left", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Top", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Right", 0, 0x50, 0xEB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Bottom", 0, 0x50, 0xEC, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Transition H", 0, 0x50, 0x00, nullptr, fxu_enc_type_mode_transitionh, nullptr, 56),
    ROW("Transition V", 0, 0x50, 0x00, nullptr, fxu_enc_type_mode_transitionv, nullptr, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split@Position
const CmdArg_t kFxu_NonLinear_Type_Split_Position[] = {
    ROW("H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    ROW("V", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 105),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split Slide@Split Slide
const CmdArg_t kFxu_NonLinear_Type_SplitSlide_SplitSlide[] = {
    ROW("Transition H", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Random H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Skew H", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Width H", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Transition V", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Random V", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Skew V", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Width V", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Angle", 0, 0x50, 0xEA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split Slide@Position
const CmdArg_t kFxu_NonLinear_Type_SplitSlide_Position[] = {
    ROW("H", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 102),
    ROW("V", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 102),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mirror
const CmdArg_t kFxu_NonLinear_Type_Mirror[] = {
    ROW("Left to Right", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Right to Left", 0, 0x32, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Top to Bottom", 0, 0x32, 0xA3, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Bottom to Top", 0, 0x32, 0xA4, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Mirror_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mirror@Position
const CmdArg_t kFxu_NonLinear_Type_Mirror_Position[] = {
    ROW("H", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    CMDARG_END,
};

// FXU@Non Linear@Type@Multi Mirror@Multi Mirror
const CmdArg_t kFxu_NonLinear_Type_MultiMirror_MultiMirror[] = {
    ROW("Interval H", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 83),
    ROW("Offset H", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    ROW("Interval V", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 83),
    ROW("Offset V", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    ROW("Angle", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Multi Mirror@Position
const CmdArg_t kFxu_NonLinear_Type_MultiMirror_Position[] = {
    ROW("H", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    ROW("V", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    CMDARG_END,
};

// FXU@Non Linear@Type@Kaleidoscope
const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope[] = {
    ROW("Cyclic", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mirror H", 0, 0x32, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mirror V", 0, 0x32, 0xA3, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Kaleidoscope", 0, kFxu_NonLinear_Type_Kaleidoscope_Kaleidoscope),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Kaleidoscope_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Kaleidoscope@Kaleidoscope
const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope_Kaleidoscope[] = {
    ROW("Number", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Phase", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Offset H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    ROW("Offset V", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 105),
    CMDARG_END,
};

// FXU@Non Linear@Type@Kaleidoscope@Position
const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope_Position[] = {
    ROW("H", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    ROW("V", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 105),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens
const CmdArg_t kFxu_NonLinear_Type_Lens[] = {
    ROW("Lens Only", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Lens_Mode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Lens_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Position
const CmdArg_t kFxu_NonLinear_Type_Lens_Position[] = {
    ROW("H", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 102),
    ROW("V", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 107),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Mode
const CmdArg_t kFxu_NonLinear_Type_Lens_Mode[] = {
    LEVEL("Rectangle", 0, kFxu_NonLinear_Type_Lens_Mode_Circle),
    LEVEL("Star", 0, kFxu_NonLinear_Type_Lens_Mode_Circle),
    LEVEL("Heart", 0, kFxu_NonLinear_Type_Lens_Mode_Circle),
    LEVEL("Circle", 0, kFxu_NonLinear_Type_Lens_Mode_Circle),
    LEVEL("Bar", 0, kFxu_NonLinear_Type_Lens_Mode_Bar),
    LEVEL("Cross", 0, kFxu_NonLinear_Type_Lens_Mode_Cross),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Mode@Circle
const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Circle[] = {
    ROW("Magnify H", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Curve H", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Size H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Angle", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Aspect", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Mode@Bar
const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Bar[] = {
    ROW("Magnify H", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Curve H", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Size H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Angle", 0, 0x50, 0xE9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Mode@Cross
const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Cross[] = {
    ROW("Magnify H", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Curve H", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Size H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Magnify V", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Curve V", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Size V", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Circle
const CmdArg_t kFxu_NonLinear_Type_Circle[] = {
    ROW("Mod V", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Circle", 0, kFxu_NonLinear_Type_Circle_Circle),
    CMDARG_END,
};

// FXU@Non Linear@Type@Circle@Circle
const CmdArg_t kFxu_NonLinear_Type_Circle_Circle[] = {
    ROW("Radius", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Panorama@Panorama
const CmdArg_t kFxu_NonLinear_Type_Panorama_Panorama[] = {
    ROW("Curve H", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Curve V", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Position H", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    ROW("Position V", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 105),
    CMDARG_END,
};

// FXU@Non Linear@Type@Page Turn
const CmdArg_t kFxu_NonLinear_Type_PageTurn[] = {
    ROW("Split Mode", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Overlap Combine", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Back Video", 0, 0x34, 0xA1, kFxu_NonLinear_Type_PageTurn_BackVideo, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Page Turn", 0, kFxu_NonLinear_Type_PageTurn_PageTurn),
    CMDARG_END,
};

// FXU@Non Linear@Type@Page Turn@Page Turn
const CmdArg_t kFxu_NonLinear_Type_PageTurn_PageTurn[] = {
    ROW("Radius", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Angle", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Page Turn@Back Video
const CmdArg_t kFxu_NonLinear_Type_PageTurn_BackVideo[] = {
    LEVEL("Hue Rotation", 0, kFxu_NonLinear_Type_PageTurn_BackVideo_Flat),
    LEVEL("Flat", 0, kFxu_NonLinear_Type_PageTurn_BackVideo_Flat),
    CMDARG_END,
};

// FXU@Non Linear@Type@Page Turn@Back Video@Flat
const CmdArg_t kFxu_NonLinear_Type_PageTurn_BackVideo_Flat[] = {
    ROW("Luminance", 0, 0x58, 0x30, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Luminace", 0, 0x58, 0x30, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Saturation", 0, 0x58, 0x31, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Hue", 0, 0x58, 0x32, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    ROW("Speed", 0, 0x58, 0x33, nullptr, fxu_enc_short_std, fxu_dec_short_std, 61),
    CMDARG_END,
};

// FXU@Non Linear@Type@Roll
const CmdArg_t kFxu_NonLinear_Type_Roll[] = {
    LEVEL("Roll", 0, kFxu_NonLinear_Type_PageTurn_PageTurn),
    ROW("Split Mode", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Overlap Combine", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Back Video", 0, 0x34, 0xA1, kFxu_NonLinear_Type_PageTurn_BackVideo, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Cylinder
const CmdArg_t kFxu_NonLinear_Type_Cylinder[] = {
    ROW("Overlap Combine", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Back Video", 0, 0x34, 0xA1, kFxu_NonLinear_Type_PageTurn_BackVideo, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Cylinder", 0, kFxu_NonLinear_Type_Cylinder_Cylinder),
    CMDARG_END,
};

// FXU@Non Linear@Type@Cylinder@Cylinder
const CmdArg_t kFxu_NonLinear_Type_Cylinder_Cylinder[] = {
    ROW("Radius", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("MinR", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Sphere
const CmdArg_t kFxu_NonLinear_Type_Sphere[] = {
    LEVEL("Sphere", 0, kFxu_NonLinear_Type_Cylinder_Cylinder),
    ROW("Overlap Combine", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Back Video", 0, 0x34, 0xA1, kFxu_NonLinear_Type_PageTurn_BackVideo, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion
const CmdArg_t kFxu_NonLinear_Type_Explosion[] = {
    ROW("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_Explosion_Pixel, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Explosion_Mode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Explosion_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion@Pixel
const CmdArg_t kFxu_NonLinear_Type_Explosion_Pixel[] = {
    ROW("Density", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion@Position
const CmdArg_t kFxu_NonLinear_Type_Explosion_Position[] = {
    ROW("H", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 102),
    ROW("V", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 104),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion@Mode
const CmdArg_t kFxu_NonLinear_Type_Explosion_Mode[] = {
    LEVEL("Rectangle", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    LEVEL("Star", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    LEVEL("Heart", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    LEVEL("Ellipse", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    LEVEL("Circle", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion@Mode@Circle
const CmdArg_t kFxu_NonLinear_Type_Explosion_Mode_Circle[] = {
    ROW("Transition", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Curve", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Spiral", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Aspect", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Angle", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Swirl
const CmdArg_t kFxu_NonLinear_Type_Swirl[] = {
    ROW("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_Swirl_Pixel, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Swirl", 0, kFxu_NonLinear_Type_Swirl_Swirl),
    LEVEL("Position", 0, kFxu_NonLinear_Type_Swirl_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Swirl@Swirl
const CmdArg_t kFxu_NonLinear_Type_Swirl_Swirl[] = {
    ROW("Transition", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Center", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Outer", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Area", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Swirl@Pixel
const CmdArg_t kFxu_NonLinear_Type_Swirl_Pixel[] = {
    ROW("Density", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Swirl@Position
const CmdArg_t kFxu_NonLinear_Type_Swirl_Position[] = {
    ROW("H", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("V", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 103),
    CMDARG_END,
};

// FXU@Non Linear@Type@Melt
const CmdArg_t kFxu_NonLinear_Type_Melt[] = {
    ROW("Direction", 0, 0x34, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Pixel", 0, 0x32, 0xA2, kFxu_NonLinear_Type_Rings_Pixel, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Lock", 0, 0x32, 0xA1, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Form", 0, 0x34, 0xA2, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Transition", 0, kFxu_NonLinear_Type_Melt_Transition),
    LEVEL("Border", 0, kFxu_NonLinear_Type_Melt_Border),
    CMDARG_END,
};

// FXU@Non Linear@Type@Melt@Transition
const CmdArg_t kFxu_NonLinear_Type_Melt_Transition[] = {
    ROW("Trans", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Curve", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Melt@Border
const CmdArg_t kFxu_NonLinear_Type_Melt_Border[] = {
    ROW("Amp", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 57),
    ROW("Speed", 0, 0x50, 0xE6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Slant", 0, 0x50, 0xE7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Character Trail
const CmdArg_t kFxu_NonLinear_Type_CharacterTrail[] = {
    ROW("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_CharacterTrail_Pixel, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Character Trail", 0, kFxu_NonLinear_Type_CharacterTrail_CharacterTrail),
    CMDARG_END,
};

// FXU@Non Linear@Type@Character Trail@Character Trail
const CmdArg_t kFxu_NonLinear_Type_CharacterTrail_CharacterTrail[] = {
    ROW("Transition", 0, 0x50, 0xE0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Expand", 0, 0x50, 0xE1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Trans Angle", 0, 0x50, 0xE2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Trail Angle", 0, 0x50, 0xE3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Character Trail@Pixel
const CmdArg_t kFxu_NonLinear_Type_CharacterTrail_Pixel[] = {
    ROW("Density", 0, 0x50, 0xE4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Random", 0, 0x50, 0xE5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning
const CmdArg_t kFxu_NonLinear_CornerPinning[] = {
    ROW("Corner Pinning", 0, 0x32, 0x110, kFxu_NonLinear_CornerPinning_CornerPinning, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Reset Corner", 0, 0x70, 0x68, nullptr, fxu_enc_reset_corner, nullptr, -1),
    ROW("Crop Link", 0, 0x32, 0x111, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Corner Marker", 0, 0x12, 0xB0, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Video Through", 0, 0x12, 0xB2, kFxu_NonLinear_CornerPinning_VideoThrough, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Zoom Enable", 0, 0x12, 0xB3, kFxu_NonLinear_CornerPinning_ZoomEnable, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning@Corner Pinning
const CmdArg_t kFxu_NonLinear_CornerPinning_CornerPinning[] = {
    ROW("Corner Marker Select", 0, 0x12, 0xB1, kFxu_NonLinear_CornerPinning_CornerPinning_CornerMarkerSelect, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning@Corner Pinning@Corner Marker Select
const CmdArg_t kFxu_NonLinear_CornerPinning_CornerPinning_CornerMarkerSelect[] = {
    ROW("TopLeftPosX", 0, 0x50, 0x210, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("TopLeftPosY", 0, 0x50, 0x211, nullptr, fxu_enc_short_std, fxu_dec_short_std, 59),
    ROW("TopRightPosX", 0, 0x50, 0x212, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("TopRightPosY", 0, 0x50, 0x213, nullptr, fxu_enc_short_std, fxu_dec_short_std, 59),
    ROW("BottomLeftPosX", 0, 0x50, 0x214, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("BottomLeftPosY", 0, 0x50, 0x215, nullptr, fxu_enc_short_std, fxu_dec_short_std, 59),
    ROW("BottomRightPosX", 0, 0x50, 0x216, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("BottomRightPosY", 0, 0x50, 0x217, nullptr, fxu_enc_short_std, fxu_dec_short_std, 59),
    ROW("AllPosX", 0, 0x50, 0x00, nullptr, fxu_enc_short_cornpin_allposx, nullptr, 58),
    ROW("AllPosY", 0, 0x50, 0x00, nullptr, fxu_enc_short_cornpin_allposy, nullptr, 59),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning@Video Through
const CmdArg_t kFxu_NonLinear_CornerPinning_VideoThrough[] = {
    ROW("Density", 0, 0x15, 0xB0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning@Zoom Enable
const CmdArg_t kFxu_NonLinear_CornerPinning_ZoomEnable[] = {
    ROW("Zoom", 0, 0x15, 0xB1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 82),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting
const CmdArg_t kFxu_LightTrail_Lighting[] = {
    ROW("Lighting", 0, 0x32, 0x90, kFxu_LightTrail_Lighting_Lighting, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Light Pattern", 0, 0x34, 0x90, kFxu_LightTrail_Lighting_LightPattern, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Light Invert", 0, 0x34, 0x92, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Bar Light Mode", 0, 0x34, 0x99, kFxu_LightTrail_Lighting_BarLightMode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Light Modify", 0, kFxu_LightTrail_Lighting_LightModify),
    LEVEL("Shade Modify", 0, kFxu_LightTrail_Lighting_ShadeModify),
    LEVEL("Light Color", 0, kFxu_LightTrail_Lighting_LightColor),
    LEVEL("Shade Color", 0, kFxu_LightTrail_Lighting_ShadeColor),
    LEVEL("Bar Diffuse Color", 0, kFxu_LightTrail_Lighting_BarDiffuseColor),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Lighting
const CmdArg_t kFxu_LightTrail_Lighting_Lighting[] = {
    ROW("Light", 0, 0x50, 0xC5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Ambient", 0, 0x50, 0xC6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Shade", 0, 0x50, 0xD5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Light Pattern
const CmdArg_t kFxu_LightTrail_Lighting_LightPattern[] = {
    LEVEL("Bar", 0, kFxu_LightTrail_Lighting_LightPattern_Plane),
    LEVEL("Preset", 0, kFxu_LightTrail_Lighting_LightPattern_Plane),
    LEVEL("Plane", 0, kFxu_LightTrail_Lighting_LightPattern_Plane),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Light Pattern@Plane
const CmdArg_t kFxu_LightTrail_Lighting_LightPattern_Plane[] = {
    ROW("Light", 0, 0x50, 0xC5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Ambient", 0, 0x50, 0xC6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Shade", 0, 0x50, 0xD5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Total Ambient", 0, 0x50, 0x100, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Light Modify
const CmdArg_t kFxu_LightTrail_Lighting_LightModify[] = {
    ROW("X", 0, 0x50, 0xC0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Y", 0, 0x50, 0xC1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 59),
    ROW("Angle", 0, 0x50, 0xC4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Width", 0, 0x50, 0xC2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0xC3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Shade Modify
const CmdArg_t kFxu_LightTrail_Lighting_ShadeModify[] = {
    ROW("X", 0, 0x50, 0xD6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 104),
    ROW("Y", 0, 0x50, 0xD1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 109),
    ROW("Angle", 0, 0x50, 0xD4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Width", 0, 0x50, 0xD2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0xD3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Light Color
const CmdArg_t kFxu_LightTrail_Lighting_LightColor[] = {
    ROW("Luminance", 0, 0x58, 0x10, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x11, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x12, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Shade Color
const CmdArg_t kFxu_LightTrail_Lighting_ShadeColor[] = {
    ROW("Luminance", 0, 0x58, 0x14, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x15, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x16, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Bar Light Mode
const CmdArg_t kFxu_LightTrail_Lighting_BarLightMode[] = {
    ROW("Intensity", 0, 0x50, 0xCB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Offset", 0, 0x50, 0xC8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 60),
    ROW("Width", 0, 0x50, 0xC9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0xCA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Bar Diffuse Color
const CmdArg_t kFxu_LightTrail_Lighting_BarDiffuseColor[] = {
    ROW("Lum", 0, 0x58, 0x18, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x19, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x1A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Trail
const CmdArg_t kFxu_LightTrail_Trail[] = {
    ROW("Trail", 0, 0x32, 0x40, kFxu_LightTrail_Trail_Trail, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Priority", 0, 0x34, 0x43, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Trail Freeze Timing", 0, 0x34, 0x42, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Trail Eraser", 0, 0x32, 0x41, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Dust", 0, 0x32, 0x42, kFxu_LightTrail_Trail_Dust, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Trail Source", 0, 0x34, 0x46, kFxu_LightTrail_Trail_TrailSource, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Combine Process", 0, 0x34, 0x41, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Defocus", 0, 0x32, 0x4A, kFxu_LightTrail_Trail_Defocus, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Trail
const CmdArg_t kFxu_LightTrail_Trail_Trail[] = {
    ROW("Decay", 0, 0x50, 0x40, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Interval", 0, 0x50, 0x43, nullptr, fxu_enc_short_std, fxu_dec_short_std, 130),
    ROW("Live", 0, 0x50, 0x44, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Dust
const CmdArg_t kFxu_LightTrail_Trail_Dust[] = {
    ROW("Trail Dust", 0, 0x50, 0x48, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Soft", 0, 0x50, 0x49, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Size", 0, 0x50, 0x4A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Aspect", 0, 0x50, 0x4B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Trail Source
const CmdArg_t kFxu_LightTrail_Trail_TrailSource[] = {
    LEVEL("Rainbow", 0, kFxu_LightTrail_Trail_TrailSource_HueRotate),
    LEVEL("Flat Color", 0, kFxu_LightTrail_Trail_TrailSource_FlatColor),
    LEVEL("Hue Rotate", 0, kFxu_LightTrail_Trail_TrailSource_HueRotate),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Trail Source@Flat Color
const CmdArg_t kFxu_LightTrail_Trail_TrailSource_FlatColor[] = {
    ROW("Luminance", 0, 0x58, 0x20, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x21, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x22, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Trail Source@Hue Rotate
const CmdArg_t kFxu_LightTrail_Trail_TrailSource_HueRotate[] = {
    ROW("Luminance", 0, 0x58, 0x20, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x21, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue Speed", 0, 0x58, 0x23, nullptr, fxu_enc_short_std, fxu_dec_short_std, 61),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Defocus
const CmdArg_t kFxu_LightTrail_Trail_Defocus[] = {
    ROW("V", 0, 0x50, 0x45, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("K", 0, 0x50, 0x46, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay
const CmdArg_t kFxu_LightTrail_MotionDecay[] = {
    ROW("Motion Decay", 0, 0x32, 0x43, kFxu_LightTrail_MotionDecay_MotionDecay, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Decay Eraser", 0, 0x32, 0x44, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Decay Mix Mode", 0, 0x34, 0x44, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Decay Freeze Timing", 0, 0x34, 0x45, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Dust", 0, 0x32, 0x45, kFxu_LightTrail_MotionDecay_Dust, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Motion Decay Source", 0, 0x34, 0x47, kFxu_LightTrail_MotionDecay_MotionDecaySource, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay@Motion Decay
const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecay[] = {
    ROW("Video Decay", 0, 0x50, 0x41, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay@Dust
const CmdArg_t kFxu_LightTrail_MotionDecay_Dust[] = {
    ROW("Decay Dust", 0, 0x50, 0x4C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Soft", 0, 0x50, 0x4D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Size", 0, 0x50, 0x4E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Aspect", 0, 0x50, 0x4F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay@Motion Decay Source
const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecaySource[] = {
    LEVEL("Hue Rotate", 0, kFxu_LightTrail_MotionDecay_MotionDecaySource_FlatColor),
    LEVEL("Flat Color", 0, kFxu_LightTrail_MotionDecay_MotionDecaySource_FlatColor),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay@Motion Decay Source@Flat Color
const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecaySource_FlatColor[] = {
    ROW("Lum", 0, 0x58, 0x28, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x29, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x2A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    ROW("Hue Speed", 0, 0x58, 0x2B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 61),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe
const CmdArg_t kFxu_LightTrail_KfStrobe[] = {
    ROW("KF Strobe", 0, 0x32, 0x46, kFxu_LightTrail_KfStrobe_KfStrobe, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Priority", 0, 0x34, 0x49, kFxu_LightTrail_KfStrobe_Priority, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("KF Freeze Timing", 0, 0x34, 0x48, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("KF Strobe Eraser", 0, 0x32, 0x47, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Dust", 0, 0x32, 0x49, kFxu_LightTrail_KfStrobe_Dust, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Strobe Disable", 0, 0x32, 0x48, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Combine Process", 0, 0x34, 0x4A, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe@KF Strobe
const CmdArg_t kFxu_LightTrail_KfStrobe_KfStrobe[] = {
    ROW("Decay", 0, 0x50, 0x42, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe@Priority@Mix
const CmdArg_t kFxu_LightTrail_KfStrobe_Priority_Mix[] = {
    ROW("Mix", 0, 0x50, 0x50, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe@Dust
const CmdArg_t kFxu_LightTrail_KfStrobe_Dust[] = {
    ROW("KF Strobe Dust", 0, 0x50, 0x51, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Soft", 0, 0x50, 0x52, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Size", 0, 0x50, 0x53, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Aspect", 0, 0x50, 0x54, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Wind
const CmdArg_t kFxu_LightTrail_Wind[] = {
    ROW("Wind", 0, 0x32, 0x100, kFxu_LightTrail_Wind_Wind, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Priority", 0, 0x34, 0x4D, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Modulation", 0, 0x32, 0x104, kFxu_LightTrail_Wind_Modulation, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Wind Freeze Timing", 0, 0x34, 0x4C, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Wind Source", 0, 0x34, 0x4E, kFxu_LightTrail_Wind_WindSource, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Wind Eraser", 0, 0x32, 0x101, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Dust", 0, 0x32, 0x102, kFxu_LightTrail_Wind_Dust, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Combine Process", 0, 0x34, 0x4B, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Defocus", 0, 0x32, 0x103, kFxu_LightTrail_Wind_Defocus, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Wind
const CmdArg_t kFxu_LightTrail_Wind_Wind[] = {
    ROW("Decay", 0, 0x50, 0x1F0, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Shift H", 0, 0x50, 0x1F7, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Shift V", 0, 0x50, 0x1F8, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Modulation
const CmdArg_t kFxu_LightTrail_Wind_Modulation[] = {
    ROW("Amp H", 0, 0x50, 0x1F9, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq H", 0, 0x50, 0x1FA, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Amp V", 0, 0x50, 0x1FB, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Freq V", 0, 0x50, 0x1FC, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Wind Source
const CmdArg_t kFxu_LightTrail_Wind_WindSource[] = {
    LEVEL("Rainbow", 0, kFxu_LightTrail_Wind_WindSource_HueRotate),
    LEVEL("Flat Color", 0, kFxu_LightTrail_Wind_WindSource_FlatColor),
    LEVEL("Hue Rotate", 0, kFxu_LightTrail_Wind_WindSource_HueRotate),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Wind Source@Flat Color
const CmdArg_t kFxu_LightTrail_Wind_WindSource_FlatColor[] = {
    ROW("Luminance", 0, 0x58, 0x7C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x7D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x7E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Wind Source@Hue Rotate
const CmdArg_t kFxu_LightTrail_Wind_WindSource_HueRotate[] = {
    ROW("Luminance", 0, 0x58, 0x7C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Saturation", 0, 0x58, 0x7D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue Speed", 0, 0x58, 0x7F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 61),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Dust
const CmdArg_t kFxu_LightTrail_Wind_Dust[] = {
    ROW("Wind Dust", 0, 0x50, 0x1F1, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Soft", 0, 0x50, 0x1F2, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Size", 0, 0x50, 0x1F3, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Dust Aspect", 0, 0x50, 0x1F4, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Defocus
const CmdArg_t kFxu_LightTrail_Wind_Defocus[] = {
    ROW("V", 0, 0x50, 0x1F5, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("K", 0, 0x50, 0x1F6, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting
const CmdArg_t kFxu_LightTrail_SpotLighting[] = {
    ROW("Spot Lighting", 0, 0x32, 0x91, kFxu_LightTrail_SpotLighting_SpotLighting, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Surface Select", 0, 0x34, 0x95, kFxu_LightTrail_SpotLighting_SurfaceSelect, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Test Sphere", 0, 0x32, 0x89, kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Surface Axis", 0, 0x34, 0x94, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Texture Cyclic", 0, kFxu_LightTrail_SpotLighting_TextureCyclic),
    LEVEL("Texture Ptn Select", 0, kFxu_LightTrail_SpotLighting_TexturePtnSelect),
    LEVEL("Copy/Swap", 0, kFxu_LightTrail_SpotLighting_CopySwap),
    LEVEL("Light 1", 0, kFxu_LightTrail_SpotLighting_Light1),
    LEVEL("Light 2", 0, kFxu_LightTrail_SpotLighting_Light2),
    LEVEL("Light 3", 0, kFxu_LightTrail_SpotLighting_Light3),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Spot Lighting
const CmdArg_t kFxu_LightTrail_SpotLighting_SpotLighting[] = {
    ROW("Total Ambient", 0, 0x50, 0x100, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Surface Select@Texture
const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect_Texture[] = {
    ROW("Pos X", 0, 0x50, 0x103, nullptr, fxu_enc_short_std, fxu_dec_short_std, 58),
    ROW("Pos Y", 0, 0x50, 0x104, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Size X", 0, 0x50, 0x132, nullptr, fxu_enc_short_std, fxu_dec_short_std, 78),
    ROW("Size Y", 0, 0x50, 0x133, nullptr, fxu_enc_short_std, fxu_dec_short_std, 78),
    ROW("Amp", 0, 0x50, 0x101, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Surface Select@Non Linear
// FXU@Light/Trail@Spot Lighting@Test Sphere
// FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Init Stat
const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear[] = {
    ROW("Amp", 0, 0x50, 0x101, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Cyclic
const CmdArg_t kFxu_LightTrail_SpotLighting_TextureCyclic[] = {
    ROW("X", 0, 0x32, 0x92, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Y", 0, 0x32, 0x93, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Ptn Select
const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect[] = {
    ROW("Init Stat", 0, 0x00, 0x84, kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Set", 0, 0x50, 0x102, nullptr, fxu_enc_short_std, fxu_dec_short_std, 7),
    LEVEL("Exist", 0, kFxu_LightTrail_SpotLighting_TexturePtnSelect_Exist),
    LEVEL("Name", 0, kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Exist
const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Exist[] = {
    ROW("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x70, 0x23, nullptr, fxu_enc_textureexist, fxu_dec_textureexist, -1),
    ROW("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x70, 0x23, nullptr, fxu_enc_textureexist, fxu_dec_textureexist, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name
const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name[] = {
    LEVEL("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name_Fxu1),
    LEVEL("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name_Fxu1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1
const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name_Fxu1[] = {
    ROW("1", CW(CW_NUMARG2, 1), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("2", CW(CW_NUMARG2, 2), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("3", CW(CW_NUMARG2, 3), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("4", CW(CW_NUMARG2, 4), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("5", CW(CW_NUMARG2, 5), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("6", CW(CW_NUMARG2, 6), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("7", CW(CW_NUMARG2, 7), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("8", CW(CW_NUMARG2, 8), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("9", CW(CW_NUMARG2, 9), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("10", CW(CW_NUMARG2, 10), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("11", CW(CW_NUMARG2, 11), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("12", CW(CW_NUMARG2, 12), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("13", CW(CW_NUMARG2, 13), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("14", CW(CW_NUMARG2, 14), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("15", CW(CW_NUMARG2, 15), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("16", CW(CW_NUMARG2, 16), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("17", CW(CW_NUMARG2, 17), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("18", CW(CW_NUMARG2, 18), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("19", CW(CW_NUMARG2, 19), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("20", CW(CW_NUMARG2, 20), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("21", CW(CW_NUMARG2, 21), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("22", CW(CW_NUMARG2, 22), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("23", CW(CW_NUMARG2, 23), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("24", CW(CW_NUMARG2, 24), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("25", CW(CW_NUMARG2, 25), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("26", CW(CW_NUMARG2, 26), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("27", CW(CW_NUMARG2, 27), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("28", CW(CW_NUMARG2, 28), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("29", CW(CW_NUMARG2, 29), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("30", CW(CW_NUMARG2, 30), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("31", CW(CW_NUMARG2, 31), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("32", CW(CW_NUMARG2, 32), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("33", CW(CW_NUMARG2, 33), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("34", CW(CW_NUMARG2, 34), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("35", CW(CW_NUMARG2, 35), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("36", CW(CW_NUMARG2, 36), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("37", CW(CW_NUMARG2, 37), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("38", CW(CW_NUMARG2, 38), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("39", CW(CW_NUMARG2, 39), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("40", CW(CW_NUMARG2, 40), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("41", CW(CW_NUMARG2, 41), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("42", CW(CW_NUMARG2, 42), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("43", CW(CW_NUMARG2, 43), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("44", CW(CW_NUMARG2, 44), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("45", CW(CW_NUMARG2, 45), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("46", CW(CW_NUMARG2, 46), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("47", CW(CW_NUMARG2, 47), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("48", CW(CW_NUMARG2, 48), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("49", CW(CW_NUMARG2, 49), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("50", CW(CW_NUMARG2, 50), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("51", CW(CW_NUMARG2, 51), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("52", CW(CW_NUMARG2, 52), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("53", CW(CW_NUMARG2, 53), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("54", CW(CW_NUMARG2, 54), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("55", CW(CW_NUMARG2, 55), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("56", CW(CW_NUMARG2, 56), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("57", CW(CW_NUMARG2, 57), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("58", CW(CW_NUMARG2, 58), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("59", CW(CW_NUMARG2, 59), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("60", CW(CW_NUMARG2, 60), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("61", CW(CW_NUMARG2, 61), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("62", CW(CW_NUMARG2, 62), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("63", CW(CW_NUMARG2, 63), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    ROW("64", CW(CW_NUMARG2, 64), 0x70, 0x24, nullptr, fxu_enc_texturename, fxu_dec_texturename, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Copy/Swap
const CmdArg_t kFxu_LightTrail_SpotLighting_CopySwap[] = {
    ROW("Copy", 0, 0x70, 0x20, nullptr, fxu_enc_sptlgt_copyswap, nullptr, -1),
    ROW("Swap", 0, 0x70, 0x21, nullptr, fxu_enc_sptlgt_copyswap, nullptr, -1),
    ROW("Undo", 0, 0x70, 0x22, nullptr, fxu_enc_sptlgt_undo, nullptr, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1[] = {
    ROW("Light 1", 0, 0x32, 0x94, kFxu_LightTrail_SpotLighting_Light1_Light1, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Spot Mode", 0, 0x34, 0x80, kFxu_LightTrail_SpotLighting_Light1_SpotMode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Surface Flat", 0, 0x32, 0x8D, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Axis Select", 0, 0x34, 0x96, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Area Select", 0, 0x34, 0x83, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Light Invert", 0, 0x32, 0x97, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Shape", 0, 0x32, 0x9D, kFxu_LightTrail_SpotLighting_Light1_Shape, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Shape Speed", 0, 0x32, 0x8A, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Ring Speed", 0, 0x32, 0x9A, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Ring", 0, kFxu_LightTrail_SpotLighting_Light1_Ring),
    LEVEL("Light Color Adjust", 0, kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light 1
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Light1[] = {
    ROW("Total Ambient", 0, 0x50, 0x100, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Intensity", 0, 0x50, 0x120, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0x123, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Spot Mode@Parallel
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Parallel[] = {
    ROW("Longitude", 0, 0x50, 0x105, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Latitude", 0, 0x50, 0x108, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Spot Mode@Point
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Point[] = {
    ROW("X", 0, 0x50, 0x10B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Y", 0, 0x50, 0x10E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Z", 0, 0x50, 0x111, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Spot Mode@Line
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Line[] = {
    ROW("X", 0, 0x50, 0x10B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Y", 0, 0x50, 0x10E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Z", 0, 0x50, 0x111, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Longitude", 0, 0x50, 0x105, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Shape
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Shape[] = {
    LEVEL("Speed", 0, kFxu_LightTrail_SpotLighting_Light1_Shape_Angle),
    LEVEL("Angle", 0, kFxu_LightTrail_SpotLighting_Light1_Shape_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Shape@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Shape_Angle[] = {
    ROW("Angle", 0, 0x50, 0x134, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Speed", 0, 0x50, 0x137, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Size", 0, 0x50, 0x129, nullptr, fxu_enc_short_std, fxu_dec_short_std, 98),
    ROW("Soft", 0, 0x50, 0x12C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Deform", 0, 0x50, 0x12F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Shape Ptn", 0, 0x34, 0x8C, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Ring
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Ring[] = {
    LEVEL("Speed", 0, kFxu_LightTrail_SpotLighting_Light1_Ring_Angle),
    LEVEL("Angle", 0, kFxu_LightTrail_SpotLighting_Light1_Ring_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Ring@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Ring_Angle[] = {
    ROW("Angle", 0, 0x50, 0x117, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Speed", 0, 0x50, 0x11A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Offset", 0, 0x50, 0x114, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Radius", 0, 0x50, 0x11D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light Color Adjust
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust[] = {
    ROW("Fill Blending Mode", 0, 0x34, 0x86, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Fill Source", 0, 0x34, 0x89, kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light Color Adjust@Fill Source@Flat Color
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_FlatColor[] = {
    ROW("Lum", 0, 0x58, 0x34, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x35, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x36, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    ROW("Briliancy", 0, 0x50, 0x126, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light Color Adjust@Fill Source@Hue Rotation
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_HueRotation[] = {
    ROW("Lum", 0, 0x58, 0x34, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x35, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Speed", 0, 0x58, 0x37, nullptr, fxu_enc_short_std, fxu_dec_short_std, 79),
    ROW("Briliancy", 0, 0x50, 0x126, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2[] = {
    ROW("Light 2", 0, 0x32, 0x95, kFxu_LightTrail_SpotLighting_Light2_Light2, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Spot Mode", 0, 0x34, 0x81, kFxu_LightTrail_SpotLighting_Light2_SpotMode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Surface Flat", 0, 0x32, 0x8E, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Axis Select", 0, 0x34, 0x97, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Area Select", 0, 0x34, 0x84, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Light Invert", 0, 0x32, 0x98, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Shape", 0, 0x32, 0x9E, kFxu_LightTrail_SpotLighting_Light2_Shape, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Shape Speed", 0, 0x32, 0x8B, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Ring Speed", 0, 0x32, 0x9B, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Ring", 0, kFxu_LightTrail_SpotLighting_Light2_Ring),
    LEVEL("Light Color Adjust", 0, kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light 2
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Light2[] = {
    ROW("Total Ambient", 0, 0x50, 0x100, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Intensity", 0, 0x50, 0x121, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0x124, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Spot Mode@Parallel
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Parallel[] = {
    ROW("Longitude", 0, 0x50, 0x106, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Latitude", 0, 0x50, 0x109, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Spot Mode@Point
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Point[] = {
    ROW("X", 0, 0x50, 0x10C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Y", 0, 0x50, 0x10F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Z", 0, 0x50, 0x112, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Spot Mode@Line
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Line[] = {
    ROW("X", 0, 0x50, 0x10C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Y", 0, 0x50, 0x10F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Z", 0, 0x50, 0x112, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Longitude", 0, 0x50, 0x106, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Shape
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Shape[] = {
    LEVEL("Speed", 0, kFxu_LightTrail_SpotLighting_Light2_Shape_Angle),
    LEVEL("Angle", 0, kFxu_LightTrail_SpotLighting_Light2_Shape_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Shape@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Shape_Angle[] = {
    ROW("Angle", 0, 0x50, 0x135, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Speed", 0, 0x50, 0x138, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Size", 0, 0x50, 0x12A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 98),
    ROW("Soft", 0, 0x50, 0x12D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Deform", 0, 0x50, 0x130, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Shape Ptn", 0, 0x34, 0x8D, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Ring
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Ring[] = {
    LEVEL("Speed", 0, kFxu_LightTrail_SpotLighting_Light2_Ring_Angle),
    LEVEL("Angle", 0, kFxu_LightTrail_SpotLighting_Light2_Ring_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Ring@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Ring_Angle[] = {
    ROW("Angle", 0, 0x50, 0x118, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Speed", 0, 0x50, 0x11B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Offset", 0, 0x50, 0x115, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Radius", 0, 0x50, 0x11E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light Color Adjust
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust[] = {
    ROW("Fill Blending Mode", 0, 0x34, 0x87, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Fill Source", 0, 0x34, 0x8A, kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light Color Adjust@Fill Source@Flat Color
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_FlatColor[] = {
    ROW("Lum", 0, 0x58, 0x38, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x39, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x3A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    ROW("Briliancy", 0, 0x50, 0x127, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light Color Adjust@Fill Source@Hue Rotation
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_HueRotation[] = {
    ROW("Lum", 0, 0x58, 0x38, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x39, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Speed", 0, 0x58, 0x3B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 79),
    ROW("Briliancy", 0, 0x50, 0x127, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3[] = {
    ROW("Light 3", 0, 0x32, 0x96, kFxu_LightTrail_SpotLighting_Light3_Light3, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Spot Mode", 0, 0x34, 0x82, kFxu_LightTrail_SpotLighting_Light3_SpotMode, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Surface Flat", 0, 0x32, 0x8F, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Axis Select", 0, 0x34, 0x98, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Area Select", 0, 0x34, 0x85, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Light Invert", 0, 0x32, 0x99, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Shape", 0, 0x32, 0x9F, kFxu_LightTrail_SpotLighting_Light3_Shape, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Shape Speed", 0, 0x32, 0x8C, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Ring Speed", 0, 0x32, 0x9C, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    LEVEL("Ring", 0, kFxu_LightTrail_SpotLighting_Light3_Ring),
    LEVEL("Light Color Adjust", 0, kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light 3
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Light3[] = {
    ROW("Total Ambient", 0, 0x50, 0x100, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Intensity", 0, 0x50, 0x122, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Soft", 0, 0x50, 0x125, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Spot Mode@Parallel
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Parallel[] = {
    ROW("Longitude", 0, 0x50, 0x107, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Latitude", 0, 0x50, 0x10A, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Spot Mode@Point
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Point[] = {
    ROW("X", 0, 0x50, 0x10D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Y", 0, 0x50, 0x110, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Z", 0, 0x50, 0x113, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Spot Mode@Line
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Line[] = {
    ROW("X", 0, 0x50, 0x10D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Y", 0, 0x50, 0x110, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Z", 0, 0x50, 0x113, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Longitude", 0, 0x50, 0x107, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Shape
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Shape[] = {
    LEVEL("Speed", 0, kFxu_LightTrail_SpotLighting_Light3_Shape_Angle),
    LEVEL("Angle", 0, kFxu_LightTrail_SpotLighting_Light3_Shape_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Shape@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Shape_Angle[] = {
    ROW("Angle", 0, 0x50, 0x136, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Speed", 0, 0x50, 0x139, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Size", 0, 0x50, 0x12B, nullptr, fxu_enc_short_std, fxu_dec_short_std, 98),
    ROW("Soft", 0, 0x50, 0x12E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Deform", 0, 0x50, 0x131, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Shape Ptn", 0, 0x34, 0x8E, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Ring
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Ring[] = {
    LEVEL("Speed", 0, kFxu_LightTrail_SpotLighting_Light3_Ring_Angle),
    LEVEL("Angle", 0, kFxu_LightTrail_SpotLighting_Light3_Ring_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Ring@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Ring_Angle[] = {
    ROW("Angle", 0, 0x50, 0x119, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    ROW("Speed", 0, 0x50, 0x11C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 56),
    ROW("Offset", 0, 0x50, 0x116, nullptr, fxu_enc_short_std, fxu_dec_short_std, 101),
    ROW("Radius", 0, 0x50, 0x11F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light Color Adjust
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust[] = {
    ROW("Fill Blending Mode", 0, 0x34, 0x88, nullptr, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    ROW("Fill Source", 0, 0x34, 0x8B, kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource, fxu_enc_byte_std, fxu_dec_byte_std, -1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light Color Adjust@Fill Source@Flat Color
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_FlatColor[] = {
    ROW("Lum", 0, 0x58, 0x3C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x3D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Hue", 0, 0x58, 0x3E, nullptr, fxu_enc_short_std, fxu_dec_short_std, 81),
    ROW("Briliancy", 0, 0x50, 0x128, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light Color Adjust@Fill Source@Hue Rotation
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_HueRotation[] = {
    ROW("Lum", 0, 0x58, 0x3C, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Sat", 0, 0x58, 0x3D, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    ROW("Speed", 0, 0x58, 0x3F, nullptr, fxu_enc_short_std, fxu_dec_short_std, 79),
    ROW("Briliancy", 0, 0x50, 0x128, nullptr, fxu_enc_short_std, fxu_dec_short_std, 76),
    CMDARG_END,
};

// FXU@Status
const CmdArg_t kFxu_Status[] = {
    LEVEL("3D Param", 0, kFxu_Status_N3DParam),
    CMDARG_END,
};

// FXU@Status@3D Param@Local
const CmdArg_t kFxu_Status_N3DParam_Local[] = {
    LEVEL("Size", 0, kFxu_Status_N3DParam_Local_Size),
    LEVEL("Aspect", 0, kFxu_Status_N3DParam_Local_Aspect),
    LEVEL("Skew", 0, kFxu_Status_N3DParam_Local_Skew),
    LEVEL("Source Location", 0, kFxu_Status_N3DParam_Local_SourceLocation),
    LEVEL("Target Location", 0, kFxu_Status_N3DParam_Local_TargetLocation),
    LEVEL("Axis Location", 0, kFxu_Status_N3DParam_Local_AxisLocation),
    LEVEL("Source Rotation", 0, kFxu_Status_N3DParam_Local_SourceRotation),
    LEVEL("Target Rotation", 0, kFxu_Status_N3DParam_Local_TargetRotation),
    LEVEL("Source Spin", 0, kFxu_Status_N3DParam_Local_SourceSpin),
    LEVEL("Target Spin", 0, kFxu_Status_N3DParam_Local_TargetSpin),
    LEVEL("Perspective", 0, kFxu_Status_N3DParam_Local_Perspective),
    LEVEL("Target Loc/Size", 0, kFxu_Status_N3DParam_Local_TargetLocSize),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Edge Mode
const CmdArg_t kFxu_Edge_BeveledEdge_EdgeMode[] = {
    LEVEL("Light", 0, kFxu_Edge_BeveledEdge_EdgeMode_Light),
    CMDARG_END,
};

// FXU@Edge@Key Border@Key Border Fill
const CmdArg_t kFxu_Edge_KeyBorder_KeyBorderFill[] = {
    LEVEL("Flat Color", 0, kFxu_Edge_KeyBorder_KeyBorderFill_FlatColor),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Rotation
const CmdArg_t kFxu_Edge_ArtEdge_Rotation[] = {
    LEVEL("Angle", 0, kFxu_Edge_ArtEdge_Rotation_Angle),
    LEVEL("Speed", 0, kFxu_Edge_ArtEdge_Rotation_Speed),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Flex Shadow Fill
const CmdArg_t kFxu_Edge_FlexShadow_FlexShadowFill[] = {
    LEVEL("Flat Color", 0, kFxu_Edge_FlexShadow_FlexShadowFill_FlatColor),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Rotation
const CmdArg_t kFxu_Edge_WipeCrop_Rotation[] = {
    LEVEL("Angle", 0, kFxu_Edge_WipeCrop_Rotation_Angle),
    LEVEL("Speed", 0, kFxu_Edge_WipeCrop_Rotation_Speed),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Border Fill
const CmdArg_t kFxu_Edge_WipeCrop_BorderFill[] = {
    LEVEL("Flat Color", 0, kFxu_Edge_WipeCrop_BorderFill_FlatColor),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Rotation
const CmdArg_t kFxu_Edge_ColorMix_Rotation[] = {
    LEVEL("Angle", 0, kFxu_Edge_ColorMix_Rotation_Angle),
    LEVEL("Speed", 0, kFxu_Edge_ColorMix_Rotation_Speed),
    CMDARG_END,
};

// FXU@Video Modify
const CmdArg_t kFxu_VideoModify[] = {
    LEVEL("Defocus/Blur", 0, kFxu_VideoModify_DefocusBlur),
    LEVEL("Multi Move", 0, kFxu_VideoModify_MultiMove),
    LEVEL("Color Modify", 0, kFxu_VideoModify_ColorModify),
    LEVEL("Mosaic", 0, kFxu_VideoModify_Mosaic),
    LEVEL("Mask", 0, kFxu_VideoModify_Mask),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Rotation
const CmdArg_t kFxu_VideoModify_Mask_Rotation[] = {
    LEVEL("Angle", 0, kFxu_VideoModify_Mask_Rotation_Angle),
    LEVEL("Speed", 0, kFxu_VideoModify_Mask_Rotation_Speed),
    CMDARG_END,
};

// FXU@Freeze
const CmdArg_t kFxu_Freeze[] = {
    LEVEL("Freeze", 0, kFxu_Freeze_Freeze),
    CMDARG_END,
};

// FXU@Input/Output
const CmdArg_t kFxu_InputOutput[] = {
    LEVEL("Bkgd", 0, kFxu_InputOutput_Bkgd),
    LEVEL("Video/Key", 0, kFxu_InputOutput_VideoKey),
    LEVEL("Process", 0, kFxu_InputOutput_Process),
    LEVEL("Graphic", 0, kFxu_InputOutput_Graphic),
    CMDARG_END,
};

// FXU@Enhanced Video Modify
const CmdArg_t kFxu_EnhancedVideoModify[] = {
    LEVEL("Sketch", 0, kFxu_EnhancedVideoModify_Sketch),
    LEVEL("Metal", 0, kFxu_EnhancedVideoModify_Metal),
    LEVEL("Dim & Fade", 0, kFxu_EnhancedVideoModify_DimFade),
    LEVEL("Glow", 0, kFxu_EnhancedVideoModify_Glow),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Metal@Metal Mode
const CmdArg_t kFxu_EnhancedVideoModify_Metal_MetalMode[] = {
    LEVEL("Variable", 0, kFxu_EnhancedVideoModify_Metal_MetalMode_Variable),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Mode
const CmdArg_t kFxu_NonLinear_Type_Wave_Mode[] = {
    LEVEL("H&V", 0, kFxu_NonLinear_Type_Wave_Mode_HV),
    LEVEL("Size", 0, kFxu_NonLinear_Type_Wave_Mode_Size),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode[] = {
    LEVEL("Radial", 0, kFxu_NonLinear_Type_Ripple_Mode_Radial),
    LEVEL("Angular", 0, kFxu_NonLinear_Type_Ripple_Mode_Angular),
    LEVEL("Both", 0, kFxu_NonLinear_Type_Ripple_Mode_Both),
    LEVEL("Shape", 0, kFxu_NonLinear_Type_Ripple_Mode_Shape),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flying Bars
const CmdArg_t kFxu_NonLinear_Type_FlyingBars[] = {
    LEVEL("Transition", 0, kFxu_NonLinear_Type_FlyingBars_Transition),
    LEVEL("Partition", 0, kFxu_NonLinear_Type_Rings_Partition),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split Slide
const CmdArg_t kFxu_NonLinear_Type_SplitSlide[] = {
    LEVEL("Split Slide", 0, kFxu_NonLinear_Type_SplitSlide_SplitSlide),
    LEVEL("Position", 0, kFxu_NonLinear_Type_SplitSlide_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Multi Mirror
const CmdArg_t kFxu_NonLinear_Type_MultiMirror[] = {
    LEVEL("Multi Mirror", 0, kFxu_NonLinear_Type_MultiMirror_MultiMirror),
    LEVEL("Position", 0, kFxu_NonLinear_Type_MultiMirror_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Panorama
const CmdArg_t kFxu_NonLinear_Type_Panorama[] = {
    LEVEL("Panorama", 0, kFxu_NonLinear_Type_Panorama_Panorama),
    CMDARG_END,
};

// FXU@Light/Trail
const CmdArg_t kFxu_LightTrail[] = {
    LEVEL("Lighting", 0, kFxu_LightTrail_Lighting),
    LEVEL("Trail", 0, kFxu_LightTrail_Trail),
    LEVEL("Motion Decay", 0, kFxu_LightTrail_MotionDecay),
    LEVEL("KF Strobe", 0, kFxu_LightTrail_KfStrobe),
    LEVEL("Wind", 0, kFxu_LightTrail_Wind),
    LEVEL("Spot Lighting", 0, kFxu_LightTrail_SpotLighting),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe@Priority
const CmdArg_t kFxu_LightTrail_KfStrobe_Priority[] = {
    LEVEL("Mix", 0, kFxu_LightTrail_KfStrobe_Priority_Mix),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Surface Select
const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect[] = {
    LEVEL("Texture", 0, kFxu_LightTrail_SpotLighting_SurfaceSelect_Texture),
    LEVEL("Non Linear", 0, kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Spot Mode
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode[] = {
    LEVEL("Parallel", 0, kFxu_LightTrail_SpotLighting_Light1_SpotMode_Parallel),
    LEVEL("Point", 0, kFxu_LightTrail_SpotLighting_Light1_SpotMode_Point),
    LEVEL("Line", 0, kFxu_LightTrail_SpotLighting_Light1_SpotMode_Line),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light Color Adjust@Fill Source
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource[] = {
    LEVEL("Flat Color", 0, kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_FlatColor),
    LEVEL("Hue Rotation", 0, kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_HueRotation),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Spot Mode
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode[] = {
    LEVEL("Parallel", 0, kFxu_LightTrail_SpotLighting_Light2_SpotMode_Parallel),
    LEVEL("Point", 0, kFxu_LightTrail_SpotLighting_Light2_SpotMode_Point),
    LEVEL("Line", 0, kFxu_LightTrail_SpotLighting_Light2_SpotMode_Line),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light Color Adjust@Fill Source
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource[] = {
    LEVEL("Flat Color", 0, kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_FlatColor),
    LEVEL("Hue Rotation", 0, kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_HueRotation),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Spot Mode
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode[] = {
    LEVEL("Parallel", 0, kFxu_LightTrail_SpotLighting_Light3_SpotMode_Parallel),
    LEVEL("Point", 0, kFxu_LightTrail_SpotLighting_Light3_SpotMode_Point),
    LEVEL("Line", 0, kFxu_LightTrail_SpotLighting_Light3_SpotMode_Line),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light Color Adjust@Fill Source
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource[] = {
    LEVEL("Flat Color", 0, kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_FlatColor),
    LEVEL("Hue Rotation", 0, kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_HueRotation),
    CMDARG_END,
};

const CmdArg_t kFxuRoot[] = {LEVEL("FXU", 0, kFxu), CMDARG_END};

}  // namespace fxurows_param

static TreeArea gFxuArea("", fxurows_param::kFxuRoot);
