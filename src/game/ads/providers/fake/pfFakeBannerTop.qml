FakeBanner { atTop: true }
