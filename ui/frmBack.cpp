/*
 * Builds the main window that frames the client and runs its keyboard command layer. The
 * constructor lays out three strips around an MDI area, creates the Connect button, the command
 * buttons, the input line and the status bar, and wires their signals to the handlers below. Every
 * key press in the input line passes through eventFilter to keyDown, which runs txtSend_KeyDown.
 * That handler may send a walk, a chat line or a command to the server, and marks a used-up key by
 * zeroing KeyCode or setting swallowKey_. The Connect button and File > Connect share one handler,
 * which opens the login window or runs the disconnect steps depending on the button's caption.
 */
#include "ui/frmBack.h"

#include "connection/frmConnect.h"
#include "foundation/MenuState.h"
#include "foundation/RuntimeError.h"
#include "foundation/SettingsState.h"
#include "foundation/TextOutput.h"
#include "foundation/Twips.h"
#include "foundation/Utilities.h"
#include "platform/Endpoints.h"
#include "ui/Focus.h"
#include "ui/InputCodes.h"
#include "ui/MenuShortcuts.h"
#include "ui/ServerSend.h"
#include "ui/frmBtnEdit.h"
#include "ui/frmChat.h"
#include "ui/frmMain.h"
#include "world/Viewport.h"
#include "world/WorldReset.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtEndian>

namespace {
QFont arial825()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

// txtSend_Change cuts the line back to this many characters as it is typed or pasted.
constexpr int kMaxLineLength = 250;

// The direction text of a walking key; empty for other keys.
QString walkDirection(int keyCode)
{
    // An arrow and its numpad twin give the same text, e.g. Up and numpad 8 both give "&n&"; the
    // diagonal digits 7, 9, 1 and 3 join two directions, such as "&n&w&".
    switch (keyCode) {
    case vbKeyUp:
    case vbKeyNumpad0 + 8: return QStringLiteral("&n&");
    case vbKeyRight:
    case vbKeyNumpad0 + 6: return QStringLiteral("&e&");
    case vbKeyDown:
    case vbKeyNumpad0 + 2: return QStringLiteral("&s&");
    case vbKeyLeft:
    case vbKeyNumpad0 + 4: return QStringLiteral("&w&");
    case vbKeyNumpad0 + 7: return QStringLiteral("&n&w&");
    case vbKeyNumpad0 + 9: return QStringLiteral("&n&e&");
    case vbKeyNumpad0 + 1: return QStringLiteral("&s&w&");
    case vbKeyNumpad0 + 3: return QStringLiteral("&s&e&");
    default: return QString();
    }
}

// Takes the arrow codes as one run from Left to Down, with Up and Right between them; numpad
// digits fall outside it, so txtSend_KeyDown swallows them instead of clearing the line.
bool isArrow(int keyCode) { return keyCode >= vbKeyLeft && keyCode <= vbKeyDown; }
} // namespace

// All geometry below is written in the units of the Twips header and converted with toPixels.
frmBack::frmBack()
{
    setWindowTitle(QStringLiteral("Quelvar"));
    // No close box: the program is left through the game window's File > Exit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Picture1 = new QWidget(central);
    Picture1->setFixedHeight(toPixels(255));
    outer->addWidget(Picture1);

    auto* middle = new QHBoxLayout();
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    mdiArea = new QMdiArea(central);
    mdiArea->setBackground(palette().brush(QPalette::Dark));
    middle->addWidget(mdiArea, 1);

    Picture2 = new QWidget(central);
    Picture2->setFixedWidth(toPixels(1350));
    middle->addWidget(Picture2);
    outer->addLayout(middle, 1);

    const QFont buttonFont = arial825();
    cmdConnect = new QPushButton(QStringLiteral("Connect"), Picture2);
    cmdConnect->setFont(buttonFont);
    cmdConnect->setGeometry(0, 0, toPixels(1335), toPixels(360));
    // One column from top 555 in the order 0, 1, 2, 4, ..., 20, 22, 23; 3 and
    // 21 are hidden at the bottom.
    int slot = 0;
    for (int i = 0; i < 24; ++i) {
        auto* b = new QPushButton(Picture2);
        b->setFont(buttonFont);
        cmdAlias[i] = b;
        // Each handler captures its own index; a right press goes to cmdAlias_MouseDown, which
        // opens that button's editor.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAlias_Click(i); });
        OnMouseDown(b, [this, i](int button, int shift, float x, float y) { cmdAlias_MouseDown(i, button, shift, x, y); });
        // The two hidden buttons share the spot below the last shown one and do not advance slot,
        // so button 4 lands in slot 3 and button 23 in slot 21.
        if (i == 3 || i == 21) {
            b->setGeometry(0, toPixels(555 + 23 * 285), toPixels(75), toPixels(300));
            b->hide();
            continue;
        }
        b->setGeometry(0, toPixels(555 + slot * 285), toPixels(1335), toPixels(300));
        ++slot;
    }

    // Runs after every button exists, since it only reaches the children present at the call;
    // Connect is included.
    KeyboardOnlyByTab(Picture2);

    Picture3 = new QWidget(central);
    Picture3->setFixedHeight(toPixels(855));
    // The filter keeps the status bar as wide as the strip and turns clicks on the strip's empty
    // part into Picture3_Click.
    Picture3->installEventFilter(this);
    outer->addWidget(Picture3);
    txtSend = new QComboBox(Picture3);
    txtSend->setEditable(true);
    // Typed lines join the history only through the Return handler, which inserts them at the top.
    txtSend->setInsertPolicy(QComboBox::NoInsert);
    // The line is typed as it is: no completion from the history.
    txtSend->setCompleter(nullptr);
    txtSend->setFont(buttonFont);
    txtSend->setGeometry(0, toPixels(200), toPixels(13755), toPixels(330));
    // The combo box keeps the focus for its line edit and hands the keys on,
    // so the keyboard layer sees every key here first.
    txtSend->installEventFilter(this);
    // Panels are numbered from 1: connection status, information and frames per second, as the
    // tooltips show.
    StatBar = new StatusBar({toPixels(1275), toPixels(12000), toPixels(1814)}, Picture3);
    StatBar->setGeometry(0, toPixels(550), toPixels(15240), toPixels(285));
    StatBar->setPanelToolTip(1, QStringLiteral("Connection Status"));
    StatBar->setPanelToolTip(2, QStringLiteral("Information"));
    StatBar->setPanelToolTip(3, QStringLiteral("Frames Per Second"));

    setCentralWidget(central);

    // The bar starts with the window's own File menu; showMenusOf swaps in the game window's menus
    // while it is the active child.
    menus_ = menuBar();
    mnuFile = new QMenu(QStringLiteral("File"), this);
    mnuFileConnect = mnuFile->addAction(QStringLiteral("Connect"));
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("Exit"));
    menus_->addMenu(mnuFile);
    // The menus' shortcuts (Ctrl+Z Zoom In, Ctrl+A Buttons) work where the
    // user types.
    KeepMenuShortcuts(txtSend, menus_);

    connect(mdiArea, &QMdiArea::subWindowActivated, this, &frmBack::showMenusOf);
    connect(txtSend, &QComboBox::editTextChanged, this, &frmBack::txtSend_Change);
    // Picking an entry from the history list sends the keyboard to the map.
    connect(txtSend, &QComboBox::activated, this, &frmBack::txtSend_Click);
    connect(cmdConnect, &QPushButton::clicked, this, &frmBack::cmdConnect_Click);
    connect(mnuFileConnect, &QAction::triggered, this, &frmBack::mnuFileConnect_Click);
    // The exit procedure is the game window's.
    connect(mnuFileExit, &QAction::triggered, this, [] { Forms::get<frmMain>().mnuFileExit_Click(); });

    // The inner size is the area below the menu bar.
    resize(toPixels(15240), toPixels(10710) + menus_->sizeHint().height());
}

void frmBack::Form_Load()
{
    // The window offers no close box (set up in the constructor).
}

void frmBack::Show()
{
    // The keyboard starts in the input line, not on the first button.
    if (!focusWidget())
        txtSend->setFocus(Qt::OtherFocusReason);
    showMaximized();
    raise();
    activateWindow();
}

void frmBack::closeEvent(QCloseEvent* event)
{
    // Every close request is refused, including one from the system menu.
    event->ignore();
}

void frmBack::addChild(QMdiSubWindow* child)
{
    mdiArea->addSubWindow(child);
}

void frmBack::showMenusOf(QMdiSubWindow* child)
{
    // Cleared first so menus never pile up over several activations. A null child (no active
    // subwindow) or the chat window fails the cast and brings back the window's own File menu.
    menus_->clear();
    auto* game = dynamic_cast<frmMain*>(child);
    if (game) {
        for (QMenu* m : game->menuBarMenus())
            menus_->addMenu(m);
    } else {
        menus_->addMenu(mnuFile);
    }
}

bool frmBack::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the combo box, so a swallowed key types nothing.
    if (watched == txtSend && event->type() == QEvent::KeyPress)
        return keyDown(static_cast<QKeyEvent*>(event));
    // The status bar spans the whole bottom strip.
    if (watched == Picture3 && event->type() == QEvent::Resize)
        StatBar->resize(Picture3->width(), StatBar->height());
    if (watched == Picture3 && event->type() == QEvent::MouseButtonRelease) {
        // Only the strip's own empty part, not the status bar on it.
        auto* m = static_cast<QMouseEvent*>(event);
        if (!Picture3->childAt(m->position().toPoint()))
            Picture3_Click();
        // False lets the release go on to the strip as usual.
        return false;
    }
    return Form<QMainWindow>::eventFilter(watched, event);
}

bool frmBack::focusNextPrevChild(bool next)
{
    QWidget* from = focusWidget();
    // With the focus inside the MDI area, or nowhere, the toolkit's own order applies, so the
    // child windows tab among their controls.
    if (!from || mdiArea->isAncestorOf(from))
        return Form<QMainWindow>::focusNextPrevChild(next);
    const auto ownTabStop = [this](const QWidget* w) {
        return w->window() == this && w != mdiArea && !mdiArea->isAncestorOf(w) && IsTabStopInView(w);
    };
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        // Coming round to the start means no other stop was found; the focus stays put and the key
        // is still treated as handled.
        if (w == from)
            return true;
        if (ownTabStop(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

bool frmBack::keyDown(QKeyEvent* event)
{
    int keyCode = VirtualKeyCode(*event);
    const int original = keyCode;
    // Reset before every key so a swallow from the last key cannot carry over. Return on a
    // non-empty line sets keyCode from 13 to 0, so the key counts as used up; a key with no
    // virtual code (0 from the start) never counts as used up by the zero test.
    swallowKey_ = false;
    txtSend_KeyDown(keyCode, ShiftState(*event));
    return swallowKey_ || (original != 0 && keyCode == 0);
}

bool frmBack::loadMapPointer(const QString& fileName)
{
    QFile file(platform::programFolder() + QLatin1Char('/') + fileName);
    // Only a missing file returns false. A file that cannot be opened or read still ends in the
    // arrow pointer and returns true, so the caller records the change.
    if (!file.exists())
        return false;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    QPixmap image;
    // The bytes are tried as a cursor file first, then in any format Qt recognises.
    image.loadFromData(bytes, "CUR");
    if (image.isNull())
        image.loadFromData(bytes);
    PictureBox* map = Forms::get<frmMain>().picMap;
    if (image.isNull()) {
        map->setCursor(QCursor(Qt::ArrowCursor));
        return true;
    }
    // A pointer file keeps its hot spot in the first directory entry.
    int hotX = -1;
    int hotY = -1;
    // The directory entry follows a 6-byte header, so its hot-spot fields sit at offsets 10 and
    // 12, little-endian. A hot spot outside the image, or a file too short to hold one, leaves -1,
    // which QCursor takes as the image's centre.
    if (bytes.size() >= 14) {
        hotX = qFromLittleEndian<quint16>(bytes.constData() + 10);
        hotY = qFromLittleEndian<quint16>(bytes.constData() + 12);
        if (hotX >= image.width() || hotY >= image.height())
            hotX = hotY = -1;
    }
    map->setCursor(QCursor(image, hotX, hotY));
    return true;
}

void frmBack::txtSend_KeyDown(int& KeyCode, int Shift)
{
    // The map's pointer shows whether Shift is held.
    if (Shift == vbShiftMask && !bShiftCursor) {
        if (!loadMapPointer(QStringLiteral("Cursor2.cur")))
            return;
        bShiftCursor = true;
    } else if (Shift == 0 && bShiftCursor) {
        if (!loadMapPointer(QStringLiteral("Cursor1.cur")))
            return;
        bShiftCursor = false;
    }

    // With keypad movement on, each walking key sends one "m" message. An arrow empties the line,
    // and clear() also empties the history list, but the key is not swallowed; a numpad digit is
    // swallowed so the digit is not typed.
    if (optionMenus().mnuKeyMove.Checked()) {
        const QString direction = walkDirection(KeyCode);
        if (!direction.isEmpty()) {
            ServerSend(QStringLiteral("m"), direction);
            if (isArrow(KeyCode)) {
                txtSend->clear();
                txtSend->clearEditText();
            } else {
                swallowKey_ = true;
            }
            return;
        }
        // Numpad 5 runs UpdateViewport instead of moving and types nothing.
        if (KeyCode == vbKeyNumpad0 + 5) {
            UpdateViewport();
            swallowKey_ = true;
            return;
        }
    }

    const QString text = txtSend->currentText();
    // Shift with the backquote key clears a line of at most one character and is swallowed; in a
    // longer line it reaches the combo box as usual.
    if (KeyCode == vbKeyBackquote && Shift == vbShiftMask && text.size() < 2) {
        txtSend->clearEditText();
        KeyCode = 0;
        return;
    }

    // A line starting with '/' goes out without the slash and without StripBadChars, e.g. "/who"
    // sends "who". Other lines are cleaned and prefixed by the mode; Auto-Admin wins when both
    // modes are checked.
    if (KeyCode == vbKeyReturn && !text.isEmpty()) {
        if (text.startsWith(QLatin1Char('/'))) {
            ServerSend(QStringLiteral("C"), text.mid(1));
        } else {
            const QString t = StripBadChars(text);
            if (optionMenus().mnuOptionsAdmin.Checked()) {
                ServerSend(QStringLiteral("C"), QStringLiteral("adm ") + t);
            } else if (optionMenus().mnuOptionsChat.Checked()) {
                // The prefix of the channel on view; the tabs show one box at a time.
                frmChat& chat = Forms::get<frmChat>();
                const std::pair<RichTextBox*, const char*> prefixes[] = {
                    {chat.txtGlobal, "c "}, {chat.txtHelp, "c "},       {chat.txtStatus, "c "},
                    {chat.txtTrainer, "admi "}, {chat.txtTeam, "team "},
                };
                // Each visible box sends one line; with none visible nothing is sent, yet the line
                // still joins the history.
                for (const auto& [box, prefix] : prefixes)
                    if (!box->isHidden())
                        ServerSend(QStringLiteral("C"), QLatin1String(prefix) + t);
            } else {
                ServerSend(QStringLiteral("C"), t);
            }
        }
        // The raw text, with any slash, goes to the top of the history; index -1 and clearing
        // leave the line empty, and KeyCode 0 keeps Return from the combo box.
        txtSend->insertItem(0, text);
        txtSend->setCurrentIndex(-1);
        txtSend->clearEditText();
        KeyCode = 0;
    }
}

void frmBack::txtSend_Change()
{
    const QString text = txtSend->currentText();
    // Example: pasting 300 characters keeps the first 250. Setting the text emits the change
    // signal again, which then finds 250 and stops.
    if (text.size() > kMaxLineLength)
        txtSend->setEditText(text.left(kMaxLineLength));
}

void frmBack::txtSend_Click() { SetFocusIfAble(Forms::get<frmMain>().picMap); }

void frmBack::Picture3_Click() { SetFocusIfAble(Forms::get<frmMain>().picMap); }

void frmBack::cmdAlias_Click(int Index)
{
    // The button's command is sent as it is stored, without StripBadChars, and the keyboard goes
    // back to the input line.
    ServerSend(QStringLiteral("C"), settings().Buttons.at(static_cast<std::size_t>(Index)).Command);
    SetFocusIfAble(txtSend);
}

void frmBack::cmdAlias_MouseDown(int Index, int Button, int, float, float)
{
    // Only the right button opens the editor; the modifier and coordinates are not used.
    if (Button == vbRightButton)
        Forms::get<frmBtnEdit>().EditButton(Index);
}

void frmBack::cmdConnect_Click() { mnuFileConnect_Click(); }

void frmBack::mnuFileConnect_Click()
{
    // The caption shows the state: "Connect" while offline, any other caption while connected.
    if (cmdConnect->text() == QLatin1String("Connect")) {
        Forms::get<frmConnect>().Show();
        return;
    }
    DisconnectSteps(mnuFileConnect);
}

void frmBack::DisconnectSteps(QAction* connectItem)
{
    ServerSend(QStringLiteral("d"), QString());
    // Pending events run before the reset, so the "d" message can leave before the socket is
    // closed at the end.
    DoEvents();
    connectItem->setText(QStringLiteral("Connect"));
    if (frmConnect* login = Forms::find<frmConnect>())
        login->Hide();
    cmdConnect->setText(QStringLiteral("Connect"));
    StatBar->setPanel(1, QStringLiteral("Not Logged In"));
    AddText(QStringLiteral("Disconnected"), *Forms::get<frmChat>().txtStatus, 255, true, true, false);
    ResetWorld();
    CloseGameSocket();
}

void frmBack::DisableControl(QWidget* control)
{
    const QWidget* focused = focusWidget();
    // The test also covers a focused child of the control, such as the combo box's line edit.
    if (focused && (focused == control || control->isAncestorOf(focused)))
        Picture3->setFocus(Qt::OtherFocusReason);
    control->setEnabled(false);
}

void frmBack::EnableInputLine()
{
    // Enabled first, because a disabled widget does not take the focus.
    txtSend->setEnabled(true);
    txtSend->setFocus(Qt::OtherFocusReason);
}
