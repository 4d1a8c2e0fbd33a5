/*
 * Maps the element and attribute names of the vocabulary to small integer ids, so that names can
 * be compared as numbers and not as text. Two constant tables hold the names, and an id is the
 * place of a name in its table. LocalName and AttributeName turn a name written in the code into
 * its id during compilation, while FindLocalName and FindAttributeName look up names met at run
 * time and may find none. Inserting a name shifts the ids of those after it, so ids are not to be
 * stored or exchanged outside the program.
 */
#pragma once

#include "base/sorted_table.h"

#include <cstdint>
#include <string_view>

// The local names of elements and attributes in spreadsheet, word-processing and drawing markup.

namespace Orvane {

// clang-format off
inline constexpr auto XmlLocalNameTable = MakeNameTable({
    u"AlternateContent", u"Application", u"Choice", u"Default", u"Fallback", u"HyperlinkBase", u"NetControl",
    u"OLEObject", u"Override", u"Properties", u"Relationship", u"Relationships", u"Types", u"abstractNum", u"accent1",
    u"accent2", u"accent3", u"accent4", u"accent5", u"accent6", u"adjustRightInd", u"ahLst", u"ahPolar", u"ahXY",
    u"alias", u"align", u"alignment", u"alpha", u"alphaMod", u"alphaOff", u"altChunk", u"altName", u"anchor",
    u"anchorlock", u"appearance", u"arc", u"arcTo", u"autoSpaceDE", u"autoSpaceDN", u"avLst", u"b", u"bCs",
    u"background", u"bar", u"basedOn", u"bdo", u"bdr", u"between", u"bevel", u"bg", u"bgClr", u"bgColor",
    u"bgFillStyleLst", u"bibliography", u"bidi", u"bidiVisual", u"blip", u"blipFill", u"blue", u"blueMod", u"blueOff",
    u"body", u"bodyPr", u"bookViews", u"bookmarkEnd", u"bookmarkStart", u"bool", u"border", u"borderbottom",
    u"borderleft", u"borderright", u"borders", u"bordersDoNotSurroundFooter", u"bordersDoNotSurroundHeader",
    u"bordertop", u"bottom", u"br", u"c", u"cNvCnPr", u"cNvGraphicFramePr", u"cNvGrpSpPr", u"cNvPicPr", u"cNvPr",
    u"cNvSpPr", u"calcOnExit", u"calcPr", u"calendar", u"cantSplit", u"caps", u"cellDel", u"cellIns", u"cellStyle",
    u"cellStyleXfs", u"cellStyles", u"cellXfs", u"chExt", u"chOff", u"charset", u"checkBox", u"checkbox", u"checked",
    u"checkedState", u"citation", u"close", u"clrScheme", u"clrSchemeMapping", u"cnfStyle", u"col", u"color", u"cols",
    u"comboBox", u"commentRangeEnd", u"commentRangeStart", u"comp", u"compat", u"condense", u"contentPart",
    u"contextualSpacing", u"coreProperties", u"cr", u"created", u"creator", u"cs", u"cubicBezTo", u"curve", u"custDash",
    u"custGeom", u"customXml", u"customXmlDelRangeEnd", u"customXmlDelRangeStart", u"customXmlInsRangeEnd",
    u"customXmlInsRangeStart", u"customXmlMoveFromRangeEnd", u"customXmlMoveFromRangeStart", u"customXmlMoveToRangeEnd",
    u"customXmlMoveToRangeStart", u"customXmlPr", u"cxn", u"cxnLst", u"cxnSpLocks", u"dataBinding", u"date",
    u"dateFormat", u"ddList", u"default", u"defaultTabStop", u"definedName", u"definedNames", u"del", u"diagonal",
    u"diagram", u"dir", u"displayBackgroundShape", u"divId", u"dk1", u"dk2", u"doNotAllowInsertDeleteSection",
    u"doNotUseHTMLParagraphAutoSpacing", u"docDefaults", u"docPart", u"docPartBody", u"docPartCategory",
    u"docPartGallery", u"docPartList", u"docPartObj", u"docPartUnique", u"docPr", u"document", u"documentProtection",
    u"dropDownList", u"ds", u"dstrike", u"ea", u"eastAsianLayout", u"effect", u"effectExtent", u"em", u"emboss",
    u"enabled", u"end", u"endCxn", u"entityPicker", u"entryMacro", u"equation", u"evenAndOddHeaders", u"exitMacro",
    u"ext", u"extLst", u"extend", u"extent", u"externalBook", u"externalReference", u"externalReferences", u"f",
    u"family", u"ffData", u"fgClr", u"fgColor", u"fileRecoveryPr", u"fileSharing", u"fileVersion", u"fill", u"fillRect",
    u"fillRef", u"fillStyleLst", u"fillToRect", u"fills", u"fitText", u"fldChar", u"fldData", u"fldSimple",
    u"fmtScheme", u"folHlink", u"font", u"fontScheme", u"fonts", u"footerReference", u"format", u"formulas", u"framePr",
    u"ftr", u"functionGroups", u"gamma", u"gd", u"gdLst", u"gradFill", u"gradientFill", u"graphic", u"graphicData",
    u"graphicFrame", u"graphicFrameLocks", u"gray", u"green", u"greenMod", u"greenOff", u"gridAfter", u"gridBefore",
    u"gridCol", u"gridSpan", u"group", u"grpFill", u"grpSp", u"grpSpLocks", u"grpSpPr", u"gs", u"gsLst", u"hMerge",
    u"hdr", u"headEnd", u"headerReference", u"helpText", u"highlight", u"hlink", u"hlinkClick", u"horizontal",
    u"hslClr", u"hue", u"hueMod", u"hueOff", u"hyperlink", u"hyperlinks", u"i", u"i1", u"i2", u"i4", u"iCs", u"id",
    u"ilvl", u"image", u"imagedata", u"imprint", u"ind", u"inline", u"ins", u"insideH", u"insideV", u"instrText",
    u"inv", u"invGamma", u"is", u"isLgl", u"jc", u"keepLines", u"keepNext", u"kern", u"keywords", u"kinsoku", u"label",
    u"lang", u"latentStyles", u"latin", u"left", u"legacy", u"lid", u"lin", u"line", u"lineTo", u"link", u"listEntry",
    u"listItem", u"ln", u"lnRef", u"lnStyleLst", u"lnTo", u"lock", u"lpstr", u"lpwstr", u"lt1", u"lt2", u"lum",
    u"lumMod", u"lumOff", u"lvl", u"lvlJc", u"lvlOverride", u"lvlRestart", u"lvlText", u"majorFont", u"maxLength",
    u"mergeCell", u"mergeCells", u"minorFont", u"mirrorIndents", u"miter", u"modified", u"moveFrom",
    u"moveFromRangeEnd", u"moveFromRangeStart", u"moveTo", u"moveToRangeEnd", u"moveToRangeStart", u"multiLevelType",
    u"name", u"next", u"noAutofit", u"noBreakHyphen", u"noExtraLineSpacing", u"noFill", u"noProof", u"noTabHangInd",
    u"normAutofit", u"nsid", u"num", u"numFmt", u"numFmts", u"numId", u"numPr", u"numStyleLink", u"numbering",
    u"nvPicPr", u"oMath", u"object", u"objectEmbed", u"objectLink", u"off", u"oleSize", u"outline", u"outlineLvl",
    u"oval", u"overflowPunct", u"p", u"pBdr", u"pPr", u"pPrDefault", u"pStyle", u"pageBreakBefore", u"pageMargins",
    u"pageSetup", u"path", u"pathLst", u"pattFill", u"patternFill", u"pctHeight", u"pctPosHOffset", u"pctPosVOffset",
    u"pctWidth", u"permEnd", u"permStart", u"pgBorders", u"pgMar", u"pgNum", u"pgNumType", u"pgSz", u"pic", u"picLocks",
    u"pict", u"pitch", u"pivotCaches", u"placeholder", u"polyline", u"pos", u"posOffset", u"position", u"positionH",
    u"positionV", u"proofErr", u"property", u"protection", u"prstClr", u"prstDash", u"prstGeom", u"pt", u"qFormat",
    u"quadBezTo", u"r", u"r4", u"r8", u"rFont", u"rFonts", u"rPr", u"rPrChange", u"rPrDefault", u"rStyle", u"rect",
    u"red", u"redMod", u"redOff", u"repeatingSection", u"repeatingSectionItem", u"result", u"richText", u"right",
    u"round", u"roundrect", u"row", u"rtl", u"sat", u"satMod", u"satOff", u"scene3d", u"scheme", u"schemeClr",
    u"scrgbClr", u"sdt", u"sdtContent", u"sdtEndPr", u"sdtPr", u"sectPr", u"sectionTitle", u"settings", u"shade",
    u"shadow", u"shape", u"shapetype", u"shd", u"sheet", u"sheetData", u"sheetFormatPr", u"sheets", u"showingPlcHdr",
    u"si", u"sig", u"size", u"sizeAuto", u"sizeRelH", u"sizeRelV", u"smallCaps", u"smartTag", u"smartTagPr",
    u"smartTagTypes", u"snapToGrid", u"softHyphen", u"solidFill", u"sp3d", u"spAutoFit", u"spLocks", u"spPr",
    u"spacing", u"specVanish", u"srcRect", u"srgbClr", u"sst", u"stCxn", u"start", u"startOverride", u"statusText",
    u"storeMappedDataAs", u"stretch", u"strike", u"stroke", u"style", u"styleLink", u"styleSheet", u"styles", u"subDoc",
    u"subject", u"suff", u"suppressAutoHyphens", u"suppressLineNumbers", u"suppressOverlap", u"sym", u"sysClr", u"sz",
    u"szCs", u"t", u"tab", u"tabIndex", u"tabs", u"tag", u"tailEnd", u"tbl", u"tblBorders", u"tblCellMar", u"tblGrid",
    u"tblHeader", u"tblInd", u"tblLayout", u"tblLook", u"tblPr", u"tblPrEx", u"tblStyle", u"tblStyleColBandSize",
    u"tblStylePr", u"tblStyleRowBandSize", u"tblW", u"tc", u"tcBorders", u"tcMar", u"tcPr", u"tcW", u"temporary",
    u"text", u"textAlignment", u"textDirection", u"textInput", u"textbox", u"textboxTightWrap", u"theme",
    u"themeElements", u"tile", u"tileRect", u"tint", u"title", u"titlePg", u"tl2br", u"tmpl", u"top", u"topLinePunct",
    u"tr", u"tr2bl", u"trHeight", u"trPr", u"tsProtection", u"tsVersion", u"txbx", u"txbxContent", u"type", u"u",
    u"uncheckedState", u"v", u"vAlign", u"vMerge", u"vanish", u"vertAlign", u"vertical", u"w", u"wAfter", u"wBefore",
    u"webExtensionCreated", u"webExtensionLinked", u"webHidden", u"webPublishObjects", u"webPublishing", u"wgp",
    u"whole", u"widowControl", u"wordWrap", u"workbook", u"workbookPr", u"workbookProtection", u"worksheet", u"wpc",
    u"wrap", u"wrapNone", u"wrapPolygon", u"wrapSquare", u"wrapThrough", u"wrapTight", u"wrapTopAndBottom", u"wsp",
    u"xf", u"xfrm",
});

// Both tables are in ascending order of character codes, with digits before capitals and capitals
// before small letters, as in t, t1, t2, tIns, target; a new name goes to its place in that order.
// A DOM element holds only attributes listed here, so a parser that is to read another one needs
// its name added first. Some names, such as r and t, also occur among the element names, but at
// another place, so each table has its own id type.
inline constexpr auto XmlAttributeNameTable = MakeNameTable({
    u"ContentType", u"Extension", u"Id", u"Ignorable", u"MustUnderstand", u"PartName", u"PreserveAttributes",
    u"PreserveElements", u"ProcessContent", u"Requires", u"Target", u"TargetMode", u"Type", u"alt", u"anchor", u"ang",
    u"applyAlignment", u"applyBorder", u"applyFill", u"applyFont", u"applyNumberFormat", u"applyProtection", u"author",
    u"auto", u"b", u"baseColWidth", u"before", u"bestFit", u"borderId", u"bottom", u"builtinId", u"bullet", u"button",
    u"cap", u"char", u"charset", u"class", u"clear", u"clip", u"cm", u"cmpd", u"code", u"collapsed", u"color", u"cs",
    u"customBuiltin", u"customFormat", u"customHeight", u"customStyle", u"customWidth", u"cx", u"cy", u"d", u"date",
    u"default", u"defaultColWidth", u"defaultRowHeight", u"descr", u"diagonalDown", u"diagonalUp", u"dirty", u"display",
    u"dpi", u"dyDescent", u"ed", u"edGrp", u"edit", u"embed", u"end", u"eqn", u"ext", u"fill", u"fillId", u"filled",
    u"flip", u"fmla", u"fmt", u"fmtid", u"font", u"fontId", u"footer", u"formatCode", u"formatting", u"frame",
    u"fullDate", u"g", u"gain", u"gamma", u"h", u"hAnsi", u"hR", u"hRule", u"hSpace", u"hash", u"header", u"hidden",
    u"hint", u"history", u"horizontal", u"hr", u"hralign", u"href", u"hrnoshade", u"hrpct", u"hrstd", u"ht", u"hue",
    u"hyperlink", u"iLevel", u"id", u"idx", u"ilvl", u"indent", u"indexed", u"inset", u"insetmode", u"insetpen",
    u"instr", u"joinstyle", u"l", u"lIns", u"lastClr", u"lastColumn", u"lastRow", u"lastValue", u"left", u"leftChars",
    u"legacy", u"len", u"lim", u"line", u"lineRule", u"lines", u"link", u"localSheetId", u"locked", u"lum", u"max",
    u"maxAng", u"maxR", u"maxX", u"maxY", u"min", u"minAng", u"minR", u"minX", u"minY", u"movable", u"movie", u"name",
    u"noCrop", u"noGrp", u"noHBand", u"noMove", u"noResize", u"noRot", u"noSelect", u"noTextEdit", u"noUngrp",
    u"noVBand", u"none", u"null", u"num", u"numCol", u"numFmtId", u"numId", u"oddHBand", u"oddVBand", u"offsetFrom",
    u"ole", u"oleicon", u"oleid", u"on", u"oned", u"opacity", u"orient", u"orientation", u"outline", u"outlineLevel",
    u"outlineLevelCol", u"outlineLevelRow", u"paperSize", u"path", u"patternType", u"perm", u"ph", u"phonetic", u"pict",
    u"pid", u"pivotButton", u"pos", u"position", u"print", u"prst", u"quotePrefix", u"r", u"rIns", u"ref", u"relid",
    u"rgb", u"right", u"rot", u"rotation", u"rtlCol", u"s", u"salt", u"sat", u"scaled", u"script", u"selected",
    u"selection", u"sep", u"shadow", u"shapeId", u"sheetId", u"si", u"sizable", u"sp", u"space", u"spans", u"spcCol",
    u"spid", u"spt", u"src", u"stAng", u"start", u"state", u"stroke", u"style", u"styleId", u"swAng", u"sx", u"sy",
    u"syscol", u"sz", u"t", u"t1", u"t2", u"tIns", u"target", u"text", u"theme", u"thickBot", u"thickBottom",
    u"thickTop", u"tint", u"title", u"top", u"tx", u"ty", u"type", u"uri", u"val", u"value", u"version", u"vert",
    u"vertical", u"vm", u"w", u"wR", u"width", u"wrap", u"x", u"xfId", u"xmlns", u"y", u"zeroHeight",
});
// clang-format on

/// A position in XmlLocalNameTable.
enum class LocalNameId : std::uint16_t {};
// The largest 16-bit value, 65535, lies far above the position of the last name, since the table
// has hundreds of entries and not tens of thousands. It can therefore stand for a name outside the
// vocabulary where a plain LocalNameId is needed. It is not a position, so it must not be used to
// index the table.
inline constexpr LocalNameId UnknownLocalName{0xFFFF};

// The search runs in the compiler, so a test such as element.name == LocalName(u"row") is one
// integer comparison at run time, and the result can serve as a case label. The argument has to be
// a constant expression; text read from a document goes through FindLocalName. The return type has
// no empty state, so the name must be in the table, and a lookup that fails does so during
// compilation.
consteval LocalNameId LocalName(std::u16string_view name) {
    return XmlLocalNameTable.IdOf<LocalNameId>(name);
}

// An empty result is normal here, because a document may use any element name. The name is to be
// passed without its prefix: row is in the table, x:row is not. Case counts, since Default and
// default are two entries with two ids.
constexpr std::optional<LocalNameId> FindLocalName(std::u16string_view name) {
    return XmlLocalNameTable.Find<LocalNameId>(name);
}

// Spares a reader that holds UTF-8 the conversion to UTF-16. The search is in the same table as
// that of the overload above, so the ids from both can be compared with each other and with those
// of LocalName.
constexpr std::optional<LocalNameId> FindLocalName(std::string_view utf8) {
    return XmlLocalNameTable.Find<LocalNameId>(utf8);
}

/// A position in XmlAttributeNameTable.
enum class AttributeNameId : std::uint16_t {};

// The thirteenth entry is Type in this table and Types among the element names, so their bare
// numbers are equal, yet comparing an AttributeNameId with a LocalNameId does not compile. As with
// LocalName, the text must be a constant and listed in the table.
consteval AttributeNameId AttributeName(std::u16string_view name) {
    return XmlAttributeNameTable.IdOf<AttributeNameId>(name);
}

// For r:id, the text to pass is id. The namespace is not part of the result, so r:id and a plain
// id get the same AttributeNameId; telling them apart takes the namespace id that DOM::Attribute
// keeps beside the name.
constexpr std::optional<AttributeNameId> FindAttributeName(std::u16string_view name) {
    return XmlAttributeNameTable.Find<AttributeNameId>(name);
}

// The argument's type selects the overload, and a std::string_view is taken as UTF-8. A name with
// a character beyond ASCII has bytes of 0x80 and above there, which no entry contains, so it
// counts as unlisted.
constexpr std::optional<AttributeNameId> FindAttributeName(std::string_view utf8) {
    return XmlAttributeNameTable.Find<AttributeNameId>(utf8);
}

// The UTF-8 lookups rest on this. A character such as U+00E9 is one unit in UTF-16 but the two
// bytes 0xC3 0xA9 in UTF-8, so an entry holding it would differ in length and content between the
// two forms. Within ASCII, each character is one unit of the same value in both, as r is 0x72, and
// names sort alike. A name outside ASCII in either table stops the build here.
static_assert(XmlLocalNameTable.IsAscii() && XmlAttributeNameTable.IsAscii());

} // namespace Orvane
