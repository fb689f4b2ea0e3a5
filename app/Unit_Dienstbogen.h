#pragma once

// The main window: seven pages in one stacked widget, the plan database and every event handler.

#include "PlanDatabase.h"
#include "Unit_Var.h"

#include <QDate>
#include <QMainWindow>
#include <memory>

class QLabel;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QWidget;

class TForm_Dienstbogen : public QMainWindow
{
    Q_OBJECT

public:
    // The key code of the hardware back key; Escape on a desktop arrives as the same code.
    static constexpr quint16 BackKey = 137;

    // Builds the pages, opens the database and runs FormCreate. Throws std::exception when the
    // database cannot be opened or the setup file cannot be read; no window is shown then.
    explicit TForm_Dienstbogen(QWidget* parent = nullptr);
    ~TForm_Dienstbogen() override;

    // ---- shell ----
    void FormCreate(QObject* Sender);
    void TabControl1Change(QObject* Sender);
    void FormKeyUp(QObject* Sender, quint16& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    void ClearGrid(QTableWidget* grid);

    // ---- database ----
    void FDConnection1BeforeConnect(QObject* Sender);
    void FDConnection1AfterConnect(QObject* Sender);
    bool PlanEntryExists(const QString& id);
    PlanDatabase& database() { return *FDConnection1; }

    // ---- month plan ----
    void ShowPlanMonth();
    bool LoadPlanEntries();
    void StringGrid_PlanResize(QObject* Sender);
    void btnPlanPrevClick(QObject* Sender);
    void btnPlanNextClick(QObject* Sender);
    void btnPlanNowClick(QObject* Sender);

    // Controls, named as their objectName.
    QStackedWidget* TabControl1 = nullptr;

    QWidget* TabItem_Start = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image_Symbol = nullptr;
    QScrollArea* VertScrollBox_Start = nullptr;
    QPushButton* btn_StartPlan = nullptr;
    QPushButton* btnStartView = nullptr;
    QPushButton* btnStartReport = nullptr;
    QPushButton* btnStartConfig = nullptr;
    QPushButton* btnStartBackup = nullptr;
    QPushButton* btnStartInfo = nullptr;
    QPushButton* btnStartClose = nullptr;
    QListWidget* lbMenuBackup = nullptr;

    QWidget* TabItem_Plan = nullptr;
    QLabel* LabelPlan = nullptr;
    QToolButton* btnPlanPrev = nullptr;
    QToolButton* btnPlanNext = nullptr;
    QTableWidget* StringGrid_Plan = nullptr;
    QWidget* ToolBar_Plan_Bottom = nullptr;
    QToolButton* btnPlanClose = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnPlanNow = nullptr;
    QToolButton* btnMenu = nullptr;
    QListWidget* lbPlanPopup = nullptr;
    QListWidget* lbPlanMenu = nullptr;

    QWidget* TabItem_Edit = nullptr;
    QLabel* Label_Edit_Title = nullptr;

    QWidget* TabItem_View = nullptr;
    QLabel* LabelView = nullptr;
    QToolButton* btnViewPrev = nullptr;
    QToolButton* btnViewNext = nullptr;
    QTableWidget* StringGrid_View = nullptr;
    QToolButton* ButtonViewClose = nullptr;
    QToolButton* ButtonViewNow = nullptr;

    QWidget* TabItem_Report = nullptr;
    QLabel* LabelReportTitle = nullptr;
    QToolButton* btnReportPrev = nullptr;
    QToolButton* btnReportNext = nullptr;
    QTableWidget* StringGrid_Report = nullptr;
    QToolButton* ButtonReportClose = nullptr;
    QToolButton* ButtonReportNow = nullptr;

    QWidget* TabItem_Setup = nullptr;
    QLabel* Label_Setup_Title = nullptr;

    QWidget* TabItem_Info = nullptr;
    QLabel* Label_Info_Title = nullptr;
    QPlainTextEdit* Memo_Info = nullptr;
    QToolButton* ButtonInfoClose = nullptr;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Page construction, one per page.
    void createStartPage();
    void createPlanPage();
    void createEditPage();
    void createViewPage();
    void createReportPage();
    void createSetupPage();
    void createInfoPage();
    void createBackupMenu();
    void createPlanInput();

    void btn_StartPlanClick(QObject* Sender);
    void btnStartViewClick(QObject* Sender);
    void btnStartReportClick(QObject* Sender);
    void btnStartConfigClick(QObject* Sender);
    void btnStartBackupClick(QObject* Sender);
    void btnStartInfoClick(QObject* Sender);
    void btnStartCloseClick(QObject* Sender);
    void VertScrollBox_StartClick(QObject* Sender);
    void btnPlanCloseClick(QObject* Sender);
    void ButtonViewCloseClick(QObject* Sender);
    void ButtonReportCloseClick(QObject* Sender);
    void ButtonInfoCloseClick(QObject* Sender);

    // The selected plan row, or -1 when no row is selected.
    int selectedPlanRow() const;
    // The day that plan row stands for (row r is day r + 1 of the cursor month); invalid when none.
    QDate planRowDate(int row) const;
    void AppIdle();

    std::unique_ptr<PlanDatabase> FDConnection1;

    bool FIsKeyboardShow = false;
    bool FIsLongTap = false;
    int FEditRow = -1;
    QDate FEditDate;
    TPlanTagData FPlanCopyData;

    // ==== Day editor; copy, paste and delete; plan menus and input; CSV export ====
public:
    // ---- day editor ----
    void EditPlanEntry();
    void ComboBox_KennungChange(QObject* Sender);
    void Edit_StundenKeyDown(QObject* Sender, quint16& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    void btnSaveEditClick(QObject* Sender);
    void btnCancelEditClick(QObject* Sender);
    void TabControl1Resize(QObject* Sender);
    void FormVirtualKeyboardShown(QObject* Sender, bool KeyboardVisible, const QRect& Bounds);
    void FormVirtualKeyboardHidden(QObject* Sender, bool KeyboardVisible, const QRect& Bounds);
    // Lets only these characters be typed or pasted into the edit; texts set by the program are kept whole.
    void setFilterChar(class QLineEdit* edit, const QString& chars);

    QWidget* ToolBar_Edit_Top = nullptr;
    QScrollArea* VertScrollBox_Edit = nullptr;
    QWidget* Panel_Edit = nullptr;
    class QTimeEdit* Edit_VonZeit = nullptr;
    QLabel* Label_EditZeit = nullptr;
    class QTimeEdit* Edit_BisZeit = nullptr;
    QLabel* Label_EditStunden = nullptr;
    class QLineEdit* Edit_Stunden = nullptr;
    class QLineEdit* Edit_Taetigkeit = nullptr;
    class QLineEdit* Edit_Bemerkung = nullptr;
    QLabel* Label_Kennung = nullptr;
    class QComboBox* ComboBox_Kennung = nullptr;
    QWidget* ToolBar_Edit_Bottom = nullptr;
    QToolButton* btnCancelEdit = nullptr;
    QToolButton* btnSaveEdit = nullptr;

    // ---- copy, paste and delete ----
    void CopyPlanEntry();
    void PastePlanEntry();
    void DeletePlanEntry();

    // ---- plan menus and input ----
    static constexpr int GestureLongTap = 264;
    static constexpr int GestureDoubleTap = 265;

    void StringGrid_PlanDblClick(QObject* Sender);
    void StringGrid_PlanGesture(QObject* Sender, int GestureID, bool& Handled);
    void StringGrid_PlanKeyDown(QObject* Sender, quint16& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift);
    // X and Y relative to the grid's top-left corner.
    void StringGrid_PlanMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X,
                                  double Y);
    void StringGrid_PlanMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double X,
                                double Y);
    void btnEditClick(QObject* Sender);
    void btnDeleteClick(QObject* Sender);
    void btnMenuClick(QObject* Sender);
    void LabelPlanMouseDown(QObject* Sender);
    void lbPlanPopupCopyClick(QObject* Sender);
    void lbPlanPopupEditMouseUp(QObject* Sender);
    void lbPlanPopupCopyMouseUp(QObject* Sender);
    void lbPlanPopupPasteMouseUp(QObject* Sender);
    void lbPlanPopupDeleteMouseUp(QObject* Sender);
    void lbPlanMenuExportClick(QObject* Sender);
    void lbPlanMenuExportMouseUp(QObject* Sender);

    class QListWidgetItem* lbPlanPopupEdit = nullptr;
    class QListWidgetItem* lbPlanPopupCopy = nullptr;
    class QListWidgetItem* lbPlanPopupPaste = nullptr;
    class QListWidgetItem* lbPlanPopupDelete = nullptr;
    class QListWidgetItem* lbPlanMenuExport = nullptr;

    // ---- CSV export ----
    // Asks for a file name and writes the plan grid to it; true when the file was written. With ShowMessages
    // the outcome is reported. A file that cannot be written raises std::runtime_error.
    bool ExportPlan(bool ShowMessages);

private:
    void WritePlanCsv(const QString& fileName);
    void hookPlanGrid();
    // A press on the control runs LabelPlanMouseDown, which closes the plan page's menus.
    void hidePlanMenusOnPress(QWidget* control);

    class RightBottomAnchor* FPlanMenuAnchor = nullptr;

    // ==== Plan painting and the settings page ====
public:
    // Adds the plan's marks over the grid's own drawing of one cell: weekends, today and holidays in the
    // day column, the holiday name in an empty remark cell, the identifier colours.
    void StringGrid_PlanDrawColumnCell(QObject* Sender, QPainter* Canvas, int Column, const QRect& Bounds, int Row);

    // Loads the settings controls from PlanSetup; runs on every entry into the settings page.
    void FillSetupControls();
    void ButtonSaveSetupClick(QObject* Sender);
    void ButtonCancelSetupClick(QObject* Sender);
    void VertScrollBox_SetupResize(QObject* Sender);
    // Where the settings controls stand horizontally, in fractional pixels as last centred; the widgets
    // themselves sit at the nearest whole pixel.
    qreal setupControlsX() const { return FSetupControlsX; }

    QScrollArea* VertScrollBox_Setup = nullptr;
    QLabel* lbSetup_Region = nullptr;
    class QComboBox* cbSetup_Region = nullptr;
    class QCheckBox* cbSetup_ZeigeFeiertage = nullptr;
    class QCheckBox* cbSetup_FeiertagsNamen = nullptr;
    class QCheckBox* cbSetup_KennFarben = nullptr;
    QToolButton* ButtonCancelSetup = nullptr;
    QToolButton* ButtonSaveSetup = nullptr;

private:
    void installPlanPainting();
    qreal FSetupControlsX = 112;

    // ==== Overview, report and information page ====
public:
    // Overview: the month's entries as cards of up to three lines.
    void ShowOverview();
    void btnViewPrevClick(QObject* Sender);
    void btnViewNextClick(QObject* Sender);
    void ButtonViewNowClick(QObject* Sender);
    void StringGrid_ViewResize(QObject* Sender);
    void StringGrid_ViewDrawColumnCell(QObject* Sender, QPainter* Canvas, int Column, const QRect& Bounds, int Row);

    // Report: day counts and hours of the month and of its year.
    void ShowReport();
    void btnReportPrevClick(QObject* Sender);
    void btnReportNextClick(QObject* Sender);
    void ButtonReportNowClick(QObject* Sender);
    void StringGrid_ReportResize(QObject* Sender);
    void StringGrid_ReportDrawColumnCell(QObject* Sender, QPainter* Canvas, int Column, const QRect& Bounds, int Row);

    // Information page: the information text or the guide.
    void ButtonInfoTextClick(QObject* Sender);
    void ButtonHelpTextClick(QObject* Sender);
    QToolButton* ButtonInfoText = nullptr;
    QToolButton* ButtonHelpText = nullptr;

    // ==== Backup menu ====
public:
    // The menu's header and its four items, top to bottom. The elaborated "class" declares Qt's item type,
    // which this header does not include.
    QWidget* lbMenuBackupHeader = nullptr;
    QLabel* lbMenuBackupCaption = nullptr;
    class QListWidgetItem* lbMenuBackupBackup = nullptr;
    QListWidgetItem* lbMenuBackupRestore = nullptr;
    QListWidgetItem* lbMenuBackupPath = nullptr;
    QListWidgetItem* lbMenuBackupCancel = nullptr;

    // A left click on any item hides the menu. Then, on the release of any pointer button over an item,
    // that item's own handler runs.
    void lbMenuBackupBackupClick(QObject* Sender);
    void lbMenuBackupBackupMouseUp(QObject* Sender, Qt::MouseButton Button);
    void lbMenuBackupRestoreMouseUp(QObject* Sender, Qt::MouseButton Button);
    void lbMenuBackupPathMouseUp(QObject* Sender, Qt::MouseButton Button);
    void lbMenuBackupCancelMouseUp(QObject* Sender, Qt::MouseButton Button);
};
