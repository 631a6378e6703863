// The soft keyboard: one key click in the kanji layout up to the updated preedit
// in the text box, and one conversion of a ten-kana reading through Anthy.
#include "BenchSupport.h"

#include "support/RecordingTextHost.h"
#include "text/AnthyConverter.h"
#include "text/KanjiInput.h"
#include "text/frmkeyboard.h"
#include "platform/LabelButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

using Host = RecordingTextHost;

void sendMouse(QWidget* w, QEvent::Type type) {
    const QPointF at(5, 5);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &e);
}

QTemporaryDir& anthyHome() {
    static QTemporaryDir dir;
    return dir;
}

// A press and release on key か in the kanji layout; every 20 clicks the reading
// is committed, so the preedit stays a short word.
void BM_KeyClickToPreedit(benchmark::State& state) {
    Host h;
    frmkeyboard kb(h, nullptr, anthyHome().path());
    kb.show();
    kb.lblkanji_Click();
    int n = 0;
    timeAgainstMemcpy(state, [&] {
        if (++n % 20 == 0) kb.lblenter_Click();
        sendMouse(kb.lbl1[6], QEvent::MouseButtonPress);
        sendMouse(kb.lbl1[6], QEvent::MouseButtonRelease);
    });
}
BENCHMARK(BM_KeyClickToPreedit)->UseManualTime();

// Ten kana (がっこうへいきます) converted; the conversion is then dropped so the
// next run converts afresh.
void BM_ConvertTenKana(benchmark::State& state) {
    AnthyConverter conv(anthyHome().path());
    if (!conv.ok()) {
        state.SkipWithError("Anthy did not start");
        return;
    }
    KanjiInput in(&conv);
    timeAgainstMemcpy(state, [&] {
        in.feed(QStringLiteral("galtukouheikimasu"));
        in.convert();
        benchmark::DoNotOptimize(in.preedit());
        in.clear();
    });
}
BENCHMARK(BM_ConvertTenKana)->UseManualTime();

} // namespace

POTEMACHI_BENCH_MAIN(QApplication)
